#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "levelmap/LevelModeData.h"
#include "levelmap/LevelSelectDatabase.h"
#include "levelmap/MapLinks.h"
#include "presentation/TypeAudio.h"

namespace engine {
class Camera;
class Object;
class Transform;
}  // namespace engine

namespace hexpop {

class LevelSelectButton;
class LevelSelectChapter;
class MapCloudEffect;

// Lays out the tall map of chapters: chapter art and level buttons only around the
// visible part (both pooled), the camera limits, the avatar on the current level, and
// the unlock animation after a new level was won.
class LevelSelectButtonSpawner : public engine::Component {
public:
    static inline LevelSelectButtonSpawner* Instance = nullptr;
    static inline int LastSelectedLevel = -1;  // survives scene changes within a run
    static inline int QueuedLevel = -1;

    static constexpr int CHAPTER_1_LEVELS = 25;
    static constexpr int CHAPTER_2_LEVELS = 15;
    static constexpr int CHAPTER_3_LEVELS = 20;
    static constexpr int CHAPTERS_CIRCLE_COUNT = 5;
    static constexpr float kCycleHeight = 220.275f;

    LevelSelectDatabase database;
    std::vector<engine::Object*> mapTemplates;
    std::vector<LevelSelectButton*> activeButtonList;
    std::vector<LevelSelectButton*> inactiveButtonList;
    std::vector<LevelSelectChapter*> activeChapterList;
    std::vector<LevelSelectChapter*> inactiveChapterList;
    engine::Object* buttonTemplate = nullptr;
    engine::Transform* buttonsRoot = nullptr;
    engine::Transform* scrollAreaRoot = nullptr;
    engine::Transform* bgScrollRoot = nullptr;
    engine::Camera* mapCamera = nullptr;
    engine::Transform* uiCamera = nullptr;  // optional: follows the map camera while a level unlocks
    engine::Transform* avatar = nullptr;
    engine::Object* chapterClouds = nullptr;
    MapCloudEffect* effectClouds = nullptr;
    float areaOfEffect = 14.0f;
    float minUpdateRange = 1.5f;
    engine::Vector3 lastPosition;
    engine::Vector2 buttonOffet;
    bool avatarMoving = false;
    bool buttonAnimating = false;  // one tap animates at a time
    int currentChapterID = 1;
    engine::Object* crownEffect = nullptr;
    engine::Object* starEffect = nullptr;
    engine::Object* unlockLevelEffect = nullptr;
    int maxChapterCount = 1;
    engine::Vector2 mapStartPos;
    float chapterHeight_1 = 58.85f;
    float chapterHeight_2 = 35.425f;
    float chapterHeight_3 = 42.0f;
    LevelModeData modeDatas;
    // Every cycle of five chapters repeats the art in its own light (dawn, noon, dusk...),
    // so climbing the map keeps changing; used in turn, the first for the first cycle.
    std::vector<engine::Color> cycleTints;
    // Where the avatar stands above a button's centre.
    engine::Vector3 avatarOffset{0, 1.1f, -0.5f};

    // The popup layer and the map ask each other through these; they live with the map.
    MapLinks links;
    // Loads a level: the builder's way into the level scene (sets the current level first).
    std::function<void(int level)> playLevel;
    std::function<void(TypeAudio)> playSound;

    // --- chapter maths ---------------------------------------------------------
    static int CalculateChapterCount(int level);
    static bool IsFirstLevelOfChapter(int level);
    // Local y of chapter c + 1's origin: the height of chapters 1..c.
    static float CalculateHeight(int chapterID);
    float CalculateChapterY(int chapterIndex) const;
    engine::Color ChapterTint(int chapterID) const;
    // Sets the map camera's limits (the map controller calls it at start).
    void CalculateTopBottom();
    int GetGameMode(int levelID) const { return modeDatas.GetGameMode(levelID); }

    // --- spawning ------------------------------------------------------------
    void UpdateLevelButtons();
    void UpdateChapterView(int chapterID);
    void AddChapterToView(int chapterID);
    LevelSelectChapter* GetChapter(int chapterID);
    LevelSelectButton* GetButton();
    LevelSelectButton* GetActiveButtonByID(int id) const;
    // The active, tappable-or-not button under a world point.
    LevelSelectButton* ButtonAt(engine::Vector2 world) const;
    // A chapter's art leaves the view: it goes back to the pool.
    void RecycleChapter(LevelSelectChapter* chapter);

    // --- camera and avatar ---------------------------------------------------
    void MoveCameraToRecentLevel();
    void MoveCameraToLevel(int levelID, bool isMoveCamera);
    // World position of a level's button.
    engine::Vector3 LevelWorldPosition(int levelID) const;
    // The highest level whose file ships with the game (at most the database's last).
    int LastPlayableLevel() const;
    // Asks the popup layer to open a level. Without one, a tap plays the level directly;
    // the map's own calls (after the unlock, after a lost level) then do nothing.
    void OpenLevel(int level, bool doFadeIn, bool fromTap);
    bool IsPopupOrAnimShowing() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine UnlockNewLevel(int newLevel, bool startsChapter);
    float HalfPieceHeight(int templateIndex) const;
    float TemplateVisibleHeight(int chapterID) const;
    float OrthoHalfHeight() const;
    void PlaceAvatarOn(int level);
    void RecycleButtonsOutside(float centreY);
    void Play(TypeAudio cue) const;
};

}  // namespace hexpop
