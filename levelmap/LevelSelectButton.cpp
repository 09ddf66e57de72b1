/*
 * Draws one level's button from the player's profile and handles its tap and its reward animation.
 * RefreshDisplay works out state, stars, crown and tappability together, and has to run again when
 * the profile or GameManager::NEXT_LEVEL changes. While NEXT_LEVEL is set, the level just won and
 * the one after it are drawn without their new look; DoShowCrownEffect then reveals the stars and
 * crown. OnSelect shares the spawner's buttonAnimating flag with the other buttons, so one tap
 * runs at a time.
 */
#include "levelmap/LevelSelectButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "levelmap/LevelFileCheck.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/MapCloudEffect.h"

namespace hexpop {
// Swaps the pointers to the button's own parts for their counterparts in the clone map. A new part
// pointer must be added here too, or a copy would keep using the template's part. The sprites are
// shared and need no mapping.
void LevelSelectButton::RemapReferences(const engine::CloneMap& map) {
    levelNumber = map.Map(levelNumber);
    starObj = map.Map(starObj);
    sprButton = map.Map(sprButton);
    for (auto*& star : sprStars) star = map.Map(star);
    crownObj = map.Map(crownObj);
}

const std::array<engine::SpritePtr, 4>& LevelSelectButton::SpritesOf(int mode) const {
    if (mode == 2) return btnSprites_mode2;
    if (mode == 3) return btnSprites_mode3;
    return btnSprites_mode1;
}

// Two stars switch on the first two sprites and switch off the third; zero also hides the parent
// object.
void LevelSelectButton::ShowStars(int stars) {
    if (starObj) starObj->SetActive(stars > 0);
    for (int k = 0; k < 3; ++k) {
        if (sprStars[static_cast<size_t>(k)]) sprStars[static_cast<size_t>(k)]->gameObject().SetActive(stars >= k + 1);
    }
}

void LevelSelectButton::RefreshDisplay(int id, int mode) {
    currentID = id;
    iMode = mode;
    // Buttons are pooled, so leftovers from the previous level's tap animation are cleared first.
    onAnimSelect = false;
    transform().SetLocalScale({1, 1, 1});
    if (levelNumber) {
        const std::string number = std::to_string(id);
        static constexpr float kShrink[] = {1.0f, 1.0f, 1.0f, 0.85f, 0.68f, 0.56f};
        // The digit count indexes kShrink and is capped at its last entry. With font size 56,
        // "123" gets 56 * 0.85 = 47.6, rounded to 48, and "1234" gets 38.
        const size_t digits = std::min<size_t>(number.size(), 5);
        levelNumber->SetFontSize(static_cast<int>(std::lround(static_cast<float>(numberFontSize) * kShrink[digits])));
        levelNumber->SetText(number);
        levelNumber->gameObject().SetActive(true);
    }
    if (crownObj) crownObj->SetActive(false);

    const int best = PlayerData::BestLevelFinish();
    const int current = PlayerData::CurrentLevel();
    const int remain = PlayerData::GetNumberRemainBubbles(id);
    const int stars = PlayerData::StarsForRemainBubbles(remain);
    // With 10 levels finished, 1 to 11 are unlocked; the current level is too, even if it lies
    // further up.
    isUnlocked = id <= best + 1 || id == current;
    // A level whose file is missing or refused stays closed, whatever the profile says.
    available_ = !isUnlocked || LevelFileCheck::Problem(id).empty();

    if (isUnlocked && id == best + 1) {
        // The next level; still closed while its unlock animation is pending.
        state_ = GameManager::NEXT_LEVEL ? Locked : Next;
        tappable_ = !GameManager::NEXT_LEVEL;
        ShowStars(0);
    } else if (isUnlocked) {
        state_ = stars == 3 ? WonThreeStars : Won;
        // After winning level 11 the current level is 12, so button 11 holds back its stars, crown
        // and taps until DoShowCrownEffect shows them.
        const bool justWon = GameManager::NEXT_LEVEL && current == id + 1;
        tappable_ = !justWon;
        ShowStars(justWon ? 0 : stars);
        if (crownObj) crownObj->SetActive(!justWon && remain > 5);
    } else {
        state_ = Locked;
        tappable_ = false;
        ShowStars(0);
        if (levelNumber) levelNumber->gameObject().SetActive(false);
    }
    // Comes after the profile's cases because it overrides whatever they chose.
    if (!available_) {
        tappable_ = false;
        state_ = Locked;
        ShowStars(0);
        if (crownObj) crownObj->SetActive(false);
    }
    if (sprButton) {
        sprButton->SetSprite(SpritesOf(mode)[static_cast<size_t>(state_)]);
        // Unavailable levels keep their number but fade, so they read as "not here yet".
        sprButton->SetColor(available_ ? engine::Color::White() : engine::Color{0.75f, 0.75f, 0.75f, 0.6f});
    }
}

// A circle test on squared distances, which saves the square root. A radius of 0.8 at world scale
// 0.5 accepts points up to 0.4 units away.
bool LevelSelectButton::Contains(engine::Vector2 world) const {
    const engine::Vector3 centre = transform().position();
    const float r = radius * std::fabs(transform().lossyScale().x);
    const float dx = world.x - centre.x;
    const float dy = world.y - centre.y;
    return dx * dx + dy * dy <= r * r;
}

void LevelSelectButton::OnSelect() {
    if (GameManager::NEXT_LEVEL || !tappable_ || onAnimSelect || !spawner || spawner->buttonAnimating) return;
    if (spawner->IsPopupOrAnimShowing()) return;
    // Besides blocking a second tap, this flag keeps the spawner from recycling the button while
    // the tween still runs on it.
    onAnimSelect = true;
    spawner->buttonAnimating = true;
    if (spawner->playSound) spawner->playSound(TypeAudio::Eff_ButtonClick);
    // Copied now, so the level that was tapped is opened even if currentID changes during the
    // animation.
    const int level = currentID;
    LevelSelectButtonSpawner* owner = spawner;
    engine::Tweens::Scale(transform(), 1.2f, 0.125f)
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->OnComplete([this, level, owner] {
            onAnimSelect = false;
            owner->buttonAnimating = false;
            owner->OpenLevel(level, true, true);
        });
}

void LevelSelectButton::ShowCrownEffect(MapCloudEffect* cloudEffect, bool isNextChapter, std::function<void()> onFinished) {
    StartCoroutine(DoShowCrownEffect(cloudEffect, isNextChapter, std::move(onFinished)));
}

// Plays the reward in steps, each wait letting the one before it be seen. Three stars and a flying
// crown take 0.35 + 3 * 0.15 + 0.15 + 0.75 + 0.5 = 2.2 seconds, before any clouds. The star count
// must stay within 0 to 3, as it indexes sprStars and kStarCues.
engine::Routine LevelSelectButton::DoShowCrownEffect(MapCloudEffect* cloudEffect, bool isNextChapter,
                                                     std::function<void()> onFinished) {
    const int remain = PlayerData::GetNumberRemainBubbles(currentID);
    const int stars = PlayerData::StarsForRemainBubbles(remain);
    tappable_ = true;
    co_await engine::WaitSeconds(0.35f);
    static constexpr TypeAudio kStarCues[3] = {TypeAudio::Eff_UIMapStar_1, TypeAudio::Eff_UIMapStar_2,
                                               TypeAudio::Eff_UIMapStar_3};
    // Effects are collected and destroyed together after the crown has landed, so early ones can
    // play on meanwhile.
    std::vector<engine::Object*> effects;
    if (starObj && stars > 0) starObj->SetActive(true);
    for (int k = 0; k < stars; ++k) {
        engine::SpriteRenderer* star = sprStars[static_cast<size_t>(k)];
        if (star) {
            star->gameObject().SetActive(true);
            if (spawner && spawner->starEffect) {
                effects.push_back(engine::Object::Instantiate(*spawner->starEffect, star->transform().position()));
            }
        }
        if (spawner && spawner->playSound) spawner->playSound(kStarCues[k]);
        co_await engine::WaitSeconds(0.15f);
    }
    if (remain > 5 && crownObj) {
        co_await engine::WaitSeconds(0.15f);
        if (spawner && spawner->playSound) spawner->playSound(TypeAudio::Eff_Crown);
        engine::Object* crown = nullptr;
        if (spawner && spawner->crownEffect) {
            // The crown appears at the middle of the map, 1.5 units above the camera, or above
            // this button if there is no camera.
            const float camY = spawner->mapCamera ? spawner->mapCamera->transform().position().y : transform().position().y;
            crown = engine::Object::Instantiate(*spawner->crownEffect, engine::Vector3{0, camY + 1.5f, -0.5f});
            effects.push_back(crown);
        }
        co_await engine::WaitSeconds(0.75f);
        if (crown) {
            const engine::Vector3 target = crownObj->transform().position();
            const float scale = crownObj->transform().lossyScale().x / 2.35f;
            engine::Tweens::Jump(crown->transform(), target, 1.5f, 1, 0.5f)->SetEase(engine::Ease::InQuad);
            engine::Tweens::Scale(crown->transform(), engine::Vector3{scale, scale, 1}, 0.5f)->SetEase(engine::Ease::InQuad);
            co_await engine::WaitSeconds(0.5f);
        }
        // The button's own crown replaces the flying one on landing; without a crown effect it
        // simply appears after the pause.
        crownObj->SetActive(true);
    }
    for (engine::Object* effect : effects) engine::Object::Destroy(effect);
    if (isNextChapter && cloudEffect) {
        cloudEffect->MoveClouds();
        co_await engine::WaitSeconds(cloudEffect->time);
    }
    if (onFinished) onFinished();
}

}  // namespace hexpop
