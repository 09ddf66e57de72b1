/*
 * Turns the primary mouse button into press, move, release and click calls on interface elements,
 * and holds which input field has the focus. The installed pass lays out the canvases, finds the
 * topmost graphic under the pointer, and follows a press that began on one until the button comes
 * up. What lasts between frames sits in one static struct, where each raw pointer is paired with a
 * watch, so an element destroyed in mid-press reads as null.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <vector>

#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEntry.h"

namespace engine {
namespace {
struct Hit {
    const Graphic* graphic = nullptr;
    bool interactable = false;
};

struct State {
    bool tracking = false;  // a press that began on the interface is under way
    Selectable* pressed = nullptr;
    LifeWatch pressedAlive;
    InputField* focused = nullptr;
    LifeWatch focusedAlive;
};
State& S() {
    static State state;
    return state;
}

// Items arrive in drawing order, so they are searched backwards to meet the topmost first. A
// graphic that does not block lets the search go on to what lies below it. One whose group is not
// interactable is still returned, so it covers what is behind it.
Hit RaycastAt(Vector2 screen) {
    static std::vector<Canvas::Item> items;
    for (Canvas* canvas : Canvas::TopmostFirst()) {
        Vector2 world = canvas->ScreenToWorld(screen);
        items.clear();
        canvas->CollectItems(items);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const Graphic* g = it->graphic;
            if (!it->blocksRaycasts || !g->raycastTarget()) continue;
            if (it->clip && !it->clip->Contains(world)) continue;
            // An element scaled to nothing (a popup still opening) covers no point; mapped
            // back through a zero scale every point would land on it.
            const Vector3 scale = g->transform().lossyScale();
            if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) continue;
            // The graphic's own z is used so that the point lies at its depth before it is mapped
            // back.
            Vector3 local = g->transform().InverseTransformPoint({world.x, world.y, g->transform().position().z});
            if (g->HitsLocal(local.xy())) return {g, it->interactable};
        }
    }
    return {};
}

// The selectable a hit graphic belongs to: the nearest one on it or above it.
Selectable* SelectableOf(const Graphic* g) {
    for (const Transform* t = &g->transform(); t; t = t->parent()) {
        for (Selectable* s : t->gameObject().GetComponents<Selectable>()) {
            // A disabled selectable is passed over, and the search continues upwards.
            if (s->isActiveAndEnabled()) return s;
        }
        // The object holding the canvas is still checked itself, but nothing above it is.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

Selectable* Pressed() { return S().pressedAlive.expired() ? nullptr : S().pressed; }
}  // namespace

void EventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The pass must follow the input poll: the poll clears last frame's consumed mark.
    InstallEngineModules();
    Runtime::AddHook(Runtime::Phase::Input, [] { Process(); });
}

const Graphic* EventSystem::Raycast(Vector2 screen) { return RaycastAt(screen).graphic; }

bool EventSystem::IsPointerOverUi() { return S().tracking; }

InputField* EventSystem::focused() { return S().focusedAlive.expired() ? nullptr : S().focused; }

void EventSystem::SetFocus(InputField* field) {
    InputField* current = focused();
    if (current == field) return;
    // The new focus is stored before either callback runs, because the fields ask focused() while
    // they refresh. A field that has been destroyed is already null here and gets no call.
    S().focused = field;
    S().focusedAlive = field ? field->Watch() : LifeWatch{};
    if (current) current->OnFocusChanged(false);
    if (field) field->OnFocusChanged(true);
    TextEntry::SetWanted(field != nullptr);
}

void EventSystem::Process() {
    // Layout comes first so that the hit tests below use this frame's positions.
    for (Canvas* canvas : Canvas::TopmostFirst()) canvas->UpdateLayout();
    State& s = S();
    Vector2 pointer = Input::MousePosition();

    if (Input::GetMouseButtonDown(0)) {
        Hit hit = RaycastAt(pointer);
        Selectable* target = nullptr;
        if (hit.graphic) {
            // Set even when there is nothing to press, so a plain panel or a disabled button still
            // keeps the press from the game.
            s.tracking = true;
            Selectable* owner = SelectableOf(hit.graphic);
            if (owner && hit.interactable && owner->IsInteractable()) target = owner;
        }
        s.pressed = target;
        s.pressedAlive = target ? target->Watch() : LifeWatch{};
        if (target) target->PointerDown();
        // A press anywhere but on the focused field ends its editing.
        if (focused() && static_cast<Selectable*>(focused()) != target) SetFocus(nullptr);
    } else if (s.tracking) {
        if (Selectable* p = Pressed()) {
            Hit hit = RaycastAt(pointer);
            // Owners are compared rather than graphics, so sliding from a button's background to
            // its label still counts as inside.
            p->PointerMoved(hit.graphic && SelectableOf(hit.graphic) == p);
        }
    }
    // Runs before the release is handled, since that clears tracking and the release frame must be
    // consumed too.
    if (s.tracking) Input::ConsumePointer();

    // Not an else branch, so a press and release within one frame are both handled in the same
    // pass.
    if (Input::GetMouseButtonUp(0) && s.tracking) {
        Selectable* p = Pressed();
        bool inside = false;
        if (p) {
            Hit hit = RaycastAt(pointer);
            inside = hit.graphic && SelectableOf(hit.graphic) == p;
            p->PointerUp();
        }
        // The press is cleared before the click, so code run by the click no longer sees one under
        // way.
        s.tracking = false;
        s.pressed = nullptr;
        s.pressedAlive = {};
        if (p && inside) p->OnPointerClick();
    }
}

void EventSystem::Reset() {
    // The focused field gets no OnFocusChanged call here.
    S() = State{};
    TextEntry::Reset();
}

}  // namespace engine
