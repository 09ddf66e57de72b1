/*
 * Keeps level buttons and chapter art alive only around the spawner's height and pools the rest.
 * Start loads the modes, fills the view and then places the camera; Update refills it once the
 * spawner has moved far enough. UpdateLevelButtons recycles first, then walks the level database,
 * adding missing buttons and the chapters they belong to. A button or chapter taken from GetButton
 * or GetChapter is in neither list until the caller adds it to the active one. OpenLevel passes a
 * chosen level to the popup layer or, without one, to playLevel.
 */
#include "levelmap/LevelSelectButtonSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/GameDefine.h"
#include "foundation/PlayerData.h"
#include "levelmap/LevelFileCheck.h"
#include "levelmap/LevelSelectButton.h"
#include "levelmap/LevelSelectChapter.h"

namespace hexpop {

void LevelSelectButtonSpawner::Awake() {
    // A second spawner removes itself and leaves Instance with the first, which is why OnDestroy
    // clears Instance only if it is its own.
    if (Instance && Instance != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::Time::SetTargetFrameRate(60);
    maxChapterCount = CalculateChapterCount(std::min(PlayerData::BestLevelFinish() + 1, GameDefine::MAX_LEVEL));
}

void LevelSelectButtonSpawner::Start() {
    // Must precede MoveCameraToRecentLevel, which reads it. The modes must likewise be loaded
    // before the first buttons are drawn; a list that is already filled is kept.
    LastSelectedLevel = PlayerData::CurrentLevel();
    if (modeDatas.Count() == 0) modeDatas = LevelModeData::Load();
    UpdateLevelButtons();
    MoveCameraToRecentLevel();
}

void LevelSelectButtonSpawner::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelSelectButtonSpawner::Update() {
    // Small movements are ignored: with the default 1.5, the view is rebuilt only after more than
    // 1.5 units of travel since the last rebuild.
    if (std::fabs(transform().position().y - lastPosition.y) > minUpdateRange) UpdateLevelButtons();
}

bool LevelSelectButtonSpawner::IsPopupOrAnimShowing() const {
    if (avatarMoving) return true;
    return links.isHaveAnyPopupOrAnimShow && links.isHaveAnyPopupOrAnimShow();
}

void LevelSelectButtonSpawner::UpdateLevelButtons() {
    lastPosition = transform().position();
    const float centre = lastPosition.y;
    // Recycling before filling lets the buttons that just left the view be reused below.
    RecycleButtonsOutside(centre);
    const float rootY = buttonsRoot ? buttonsRoot->localPosition().y : 0;
    const float scaleY = scrollAreaRoot ? scrollAreaRoot->localScale().y : 1;
    // Entries are in level order and climb the map, so only a window of them can be near.
    for (const LevelSelectData& entry : database.levelSelectDatas) {
        // With centre 100 and the default 14, entries from 86 to 114 get buttons. At scale 1 the
        // walk ends above 114 + 58.85 = 172.85.
        const float worldY = (entry.position.y + rootY) * scaleY;
        if (worldY < centre - areaOfEffect) continue;
        if (worldY > centre + areaOfEffect) {
            // The trail climbs with the level number; a chapter's height of slack allows for
            // authored positions that dip a little.
            if (worldY > centre + areaOfEffect + chapterHeight_1 * std::fabs(scaleY)) break;
            continue;
        }
        // A button already shown is left as it is, so a change in the profile needs its own
        // RefreshDisplay call.
        if (!GetActiveButtonByID(entry.levelID)) {
            LevelSelectButton* button = GetButton();
            if (!button) break;
            button->spawner = this;
            button->RefreshDisplay(entry.levelID, GetGameMode(entry.levelID));
            if (buttonsRoot) button->transform().SetParent(buttonsRoot, false);
            button->transform().SetLocalPosition(entry.position);
            button->gameObject().SetActive(true);
            activeButtonList.push_back(button);
        }
        // Entries come in level order, so this ends as the chapter of the highest level in the
        // window.
        currentChapterID = CalculateChapterCount(entry.levelID);
        UpdateChapterView(currentChapterID);
    }
}

void LevelSelectButtonSpawner::RecycleButtonsOutside(float centreY) {
    // The spawner's trigger area: a little wider than where buttons are made, so a
    // button at the edge is not made and recycled in turn.
    const float reach = areaOfEffect + minUpdateRange + 1.0f;
    // After an erase the next button slides into slot i, so i moves on only when a button stays.
    // The default reach is 14 + 1.5 + 1 = 16.5. A button in its tap animation stays whatever its
    // distance, so the tween finishes on the same level.
    for (size_t i = 0; i < activeButtonList.size();) {
        LevelSelectButton* button = activeButtonList[i];
        if (button->onAnimSelect || std::fabs(button->transform().position().y - centreY) <= reach) {
            ++i;
            continue;
        }
        button->gameObject().SetActive(false);
        inactiveButtonList.push_back(button);
        activeButtonList.erase(activeButtonList.begin() + static_cast<long>(i));
    }
}

void LevelSelectButtonSpawner::UpdateChapterView(int chapterID) {
    const int lastChapter = CalculateChapterCount(GameDefine::MAX_LEVEL);
    AddChapterToView(chapterID);
    if (chapterID - 1 > 0) AddChapterToView(chapterID - 1);
    // One locked chapter shows above the frontier, under its clouds.
    if (chapterID + 1 <= maxChapterCount + (maxChapterCount < lastChapter ? 1 : 0)) AddChapterToView(chapterID + 1);
}

// Does nothing for a chapter already in view, so UpdateLevelButtons can ask again for each entry.
void LevelSelectButtonSpawner::AddChapterToView(int chapterID) {
    for (LevelSelectChapter* chapter : activeChapterList) {
        if (chapter->chapterID == chapterID) return;
    }
    LevelSelectChapter* chapter = GetChapter(chapterID);
    if (!chapter) return;
    chapter->buttonSpawner = this;
    chapter->SetChapter(chapterID, ChapterTint(chapterID));
    if (bgScrollRoot) chapter->transform().SetParent(bgScrollRoot, false);
    chapter->transform().SetLocalPosition({0, CalculateHeight(chapterID - 1), 0});
    chapter->gameObject().SetActive(true);
    activeChapterList.push_back(chapter);
}

engine::Color LevelSelectButtonSpawner::ChapterTint(int chapterID) const {
    if (cycleTints.empty() || chapterID < 1) return engine::Color::White();
    // Chapters 1 to 5 are cycle 0 and 6 to 10 cycle 1. With three tints, chapter 16 is cycle 3 and
    // starts again at the first tint.
    const size_t cycle = static_cast<size_t>((chapterID - 1) / CHAPTERS_CIRCLE_COUNT);
    return cycleTints[cycle % cycleTints.size()];
}

LevelSelectChapter* LevelSelectButtonSpawner::GetChapter(int chapterID) {
    if (mapTemplates.empty()) return nullptr;
    // With five templates, chapter 7 uses index 6 % 5 = 1. The chapter must be at least 1, or the
    // index turns negative.
    const int templateIndex = (chapterID - 1) % static_cast<int>(mapTemplates.size());
    for (size_t i = 0; i < inactiveChapterList.size(); ++i) {
        // Pooled art only fits chapters with the same template, so the whole pool is searched
        // instead of taking the last piece.
        if (inactiveChapterList[i]->chapterTemplateIndex != templateIndex) continue;
        LevelSelectChapter* reused = inactiveChapterList[i];
        inactiveChapterList.erase(inactiveChapterList.begin() + static_cast<long>(i));
        return reused;
    }
    engine::Object* model = mapTemplates[static_cast<size_t>(templateIndex)];
    if (!model) {
        engine::Log::Warning("Level map: chapter art " + std::to_string(templateIndex + 1) + " is missing");
        return nullptr;
    }
    engine::Object* made = engine::Object::Instantiate(*model, bgScrollRoot);
    auto* chapter = made->GetComponent<LevelSelectChapter>();
    if (!chapter) chapter = made->AddComponent<LevelSelectChapter>();
    chapter->chapterTemplateIndex = templateIndex;
    return chapter;
}

// A chapter that is not active is ignored, so a repeated call cannot put it in the pool twice.
void LevelSelectButtonSpawner::RecycleChapter(LevelSelectChapter* chapter) {
    auto it = std::find(activeChapterList.begin(), activeChapterList.end(), chapter);
    if (it == activeChapterList.end()) return;
    activeChapterList.erase(it);
    chapter->gameObject().SetActive(false);
    inactiveChapterList.push_back(chapter);
}

LevelSelectButton* LevelSelectButtonSpawner::GetButton() {
    if (!inactiveButtonList.empty()) {
        LevelSelectButton* button = inactiveButtonList.back();
        inactiveButtonList.pop_back();
        return button;
    }
    if (!buttonTemplate) {
        engine::Log::Error("Level map: no level button template");
        return nullptr;
    }
    engine::Object* made = engine::Object::Instantiate(*buttonTemplate, buttonsRoot);
    return made->GetComponent<LevelSelectButton>();
}

// Null means the level has no button at present, usually because it lies outside the window;
// callers must expect that.
LevelSelectButton* LevelSelectButtonSpawner::GetActiveButtonByID(int id) const {
    for (LevelSelectButton* button : activeButtonList) {
        if (button->currentID == id) return button;
    }
    return nullptr;
}

// Where tap areas overlap, the button that was added to the active list first wins.
LevelSelectButton* LevelSelectButtonSpawner::ButtonAt(engine::Vector2 world) const {
    for (LevelSelectButton* button : activeButtonList) {
        if (button->gameObject().activeInHierarchy() && button->Contains(world)) return button;
    }
    return nullptr;
}

int LevelSelectButtonSpawner::LastPlayableLevel() const {
    return LevelFileCheck::LastShippedLevel(std::min(database.LastLevel(), GameDefine::MAX_LEVEL));
}

void LevelSelectButtonSpawner::OpenLevel(int level, bool doFadeIn, bool fromTap) {
    if (links.showPopupSelectLevel) {
        links.showPopupSelectLevel(level, doFadeIn);
        return;
    }
    // No popup layer: the map is played on its own and a tap starts the level.
    if (!fromTap || !LevelFileCheck::Problem(level).empty()) return;
    if (playLevel) playLevel(level);
}

void LevelSelectButtonSpawner::Play(TypeAudio cue) const {
    if (playSound) playSound(cue);
}

}  // namespace hexpop
