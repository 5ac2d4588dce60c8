// The hall: the shop's seaside terrace and the hub of the game. Customers come and order, the house grows, and in
// build mode hearts buy decorations. The class is spread over P101Hall, Menu, House, BuildMode and Decorations.
#pragma once

#include <optional>

#include "app/core/ModelInfo.h"
#include "app/core/PBase.h"

namespace pellora {

class Nuba;
class ProgressNode;
class TalkNode;
class ThoughtBubble;

class P101 : public PBase {
public:
    // Settings that are true until their talk has been given.
    static constexpr char kFirstVisitKey[] = "isInstallFirstInGame";
    static constexpr char kFirstDessertKey[] = "isFirstFinishGame";
    static constexpr char kFirstBuildKey[] = "isFirstInDeco";
    static constexpr char kFirstBuildDoneKey[] = "isFirstFinishingDeco";

    static Node* createSceneNode(GameNumber param) { return build<P101>(param); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Hall; }
    void onEnterTransitionDidFinish() override;

private:
    static constexpr char kMenuLayout[] = "game/json/main_menu.json";
    static constexpr char kLowBoardLayout[] = "game/json/p101_maindeco.json";
    static constexpr int kDialogZOrder = 1003;

    enum class MenuState { Closed, Open, Closing };

    struct DecoBoard {
        RefPtr<QoLayerJson> layout;
        RefPtr<QoSprite> hammer;
        std::string part;
        std::string category;
        bool ready = false;
    };

    void init() override;
    void initUI();
    void refreshUI();
    void refreshStoryButton();
    void initNuba();
    void initTalkNode();
    void loadModel();
    void admitCustomer();
    void playNuba(const std::string& animation, const std::string& voice);
    void onNubaClick(Node* node, QoTouchEvent& event);
    void onRovevClick(Node* node, QoTouchEvent& event);
    /// Answers whether the setting was still true, and leaves it false.
    static bool takeFirstTime(const char* key);

    // ---- The dessert menu

    void initMenu();
    void showMenu();
    void pointOutWish();
    void closeMenu();
    void onMenuClick(Node* node, QoTouchEvent& event);

    // ---- The house, and the talks at the door

    void initHouse();
    QoLayer* getHouse() const;
    void showOnlyCurrentHouse();
    void raiseHouse();
    void refreshLevelNumber();
    void houseLevelUp();
    void playLevelUp();
    void moveIntoHouse(Node& site);
    void playEntryTalk();
    void greetPlayer();

    // ---- Build mode

    void initBuilt();
    void onRepairClick(Node* node, QoTouchEvent& event);
    void showBuiltMode();
    void hideBuiltMode();
    void onBackClick() override;
    void showCompleteButton();
    void setHammersEnabled(bool enabled);
    void onHammerClick(Node* node, QoTouchEvent& event);
    static bool onHammerTouchable(Node* node, QoTouchEvent& event);
    static void onHammerTouchend(Node* node, QoTouchEvent& event);
    void onBuiltMaskClick(Node* node, QoTouchEvent& event);
    void setCharactersVisible(bool visible);

    // ---- Decorations

    void restoreDecorations();
    void showDecoLayer(QoSprite* hammer);
    void hideDecoLayer();
    void initDecoItem(int item);
    void showCurrentDeco();
    void refreshDecoLayer();
    bool isBoardReadyFor(const Node* tile) const;
    bool onDecoBoardTouchable(Node* node, QoTouchEvent& event);
    static void onDecoBoardTouchEnd(Node* node, QoTouchEvent& event);
    void onDecoBoardClick(Node* node, QoTouchEvent& event);
    bool buyDeco(int item);
    /// Saves and shows the item; false when the part has it already.
    bool changeDeco(const std::string& part, const std::string& category, int item);
    void showSavedDeco(const std::string& part, const std::string& category);

    RefPtr<Nuba> nuba_;
    RefPtr<TalkNode> talk_;
    RefPtr<ProgressNode> levelProgress_;

    RefPtr<QoLayerJson> menu_;
    RefPtr<ThoughtBubble> menuBubble_;
    RefPtr<ParticleSystem> menuHint_;
    MenuState menuState_ = MenuState::Closed;
    ModelName orderCustomer_ = ModelName::Nobody;

    bool buildMode_ = false;
    RefPtr<QoLayer> buildMask_;
    std::optional<DecoBoard> board_;
    /// The next board slides its row once, to show that there is more.
    bool scrollHint_ = false;
};

}
