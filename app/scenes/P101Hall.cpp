// The hall's life: its displays, its customers, Nuba and the pet.
#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/services/InteractiveAnimation.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/HallModel.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/Seaside.h"
#include "app/characters/TalkNode.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/core/ProgressBars.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

const PLoader loader = PLoader::of<P101>(GameNumber::Hall);

constexpr char kLayout[] = "game/json/p101_main.json";
constexpr float kArrivalInterval = 1;
constexpr int kDressUpEffects = 4;
constexpr Vec2 kNubaMiddle{0, 200};

// The scan stops at the first new recipe. Recipe numbers start at 1, not 0.
bool isAnyRecipeNew() {
    for (const GameNumber dessert : kDesserts) {
        for (int recipe = 1; recipe <= kRecipesPerDessert; ++recipe) {
            if (gameManager().isNewRecipe(dessert, recipe)) return true;
        }
    }
    return false;
}

// All three conditions must hold. A game set to another language than English still gets no story
// when its channel is "VIVO", for example.
bool isStoryOffered() {
    return ConfigLanguageSetting::instance()->getCurLanguage() != Language::English &&
           !Common::isStoreOneOf({"360", "China_Telecom", "review", "XIAOMI", "huaweicn"}) &&
           !Common::isChannelOneOf({"OPPO", "VIVO", "HUAWEI_GAME", "M4399"});
}

// A tap that canClick refuses is dropped before the sound, so a quick double tap neither clicks
// twice nor asks for the scene twice.
void openRecipeBook(Node* /*node*/, QoTouchEvent& /*event*/) {
    if (!QoUtils::canClick("recipe", 500)) return;
    Common::sound.play("Common:button");
    Loading::gotoScene(GameNumber::RecipeBook);
}

void openStoryAlbum(Node* /*node*/, QoTouchEvent& /*event*/) {
    Common::sound.play("Common:button");
    QoUtils::openNubaStory();
}

}

void P101::asyncLoadSceneResource() {
    for (const char* layout : {kLayout, kLowBoardLayout, kMenuLayout, TalkNode::kLayoutFile}) {
        preloadLayout(layout);
    }
    // Leaving customers are skipped because loadModel removes them from the game instead of
    // showing them.
    for (const ModelInfo& customer : gameManager().getModels()) {
        if (customer.state != ModelInfo::State::Leaving)
            preloadSkeleton(ModelBase::getSkeletonPath(customer.name, ModelType::Side));
    }
}

// The order matters. initSceneJson comes first because the later steps look up nodes in
// sceneLayout_, and initTalkNode makes the talk_ that the entry talks use once the transition is
// over.
void P101::init() {
    PBase::init();
    initSceneJson(kLayout);
    initUI();
    initTalkNode();
    initHouse();
    initBuilt();
    initNuba();
    loadModel();
    initMenu();
    // The pet is there to be played with; the hall goes on without it.
    if (sceneLayout_->expectSubNode("rovev"))
        sceneLayout_->setSubNodeOnClick("rovev", std::bind_front(&P101::onRovevClick, this),
                                        QoLayerJson::ClickEffect::None);
    sceneLayout_->loopFrames("aniIdle");
}

void P101::initTalkNode() {
    talk_ = TalkNode::create();
    addChild(talk_, kDialogZOrder);
}

// The level check runs before the entry talk, and both speak through the same talk_.
void P101::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    houseLevelUp();
    bringSeasideToLife(*sceneLayout_);
    Common::sound.play("P101:sfx_05");
    playEntryTalk();
}

// An unset key reads as true and is set to false at once, so only the first call for a key returns
// true. The call uses up the chance even if the caller then does nothing, so test other conditions
// before it.
bool P101::takeFirstTime(const char* key) {
    const bool first = Settings::instance().getBool(key, true);
    Settings::instance().setBool(key, false);
    return first;
}

void P101::initUI() {
    QoLayerJson& layout = *sceneLayout_;
    QoLayer* ui = layout.getSubLayer("ui");
    // With a visible origin of (0, 40), a layer at (0, 0) moves to (0, -40). Wide screens keep the
    // position from the layout.
    if (!Common::isWideScreenDevice()) ui->setPosition(ui->getPosition() - visibleOrigin_);
    NubaUtils::layerChange(ui, buttonLayer_);

    for (const char* name : {"change", "changeMask", "heart"}) {
        layout.setSubNodeOnClick(name, std::bind_front(&P101::onRepairClick, this));
    }
    layout.setSubNodeOnClick("menuProgressback", openRecipeBook)->defaultClickMoveEffect();
    layout.setSubNodeOnClick("readBtn", openStoryAlbum);
    refreshUI();
    refreshLevelNumber();
    refreshStoryButton();

    levelProgress_ = replaceWithRing(*layout.getSubSprite("menuProgress"));
    levelProgress_->setPercentage(getHousePercent());

    Node* book = layout.getSubSprite("menuProgressback");
    Node* newMark = book->requireChild("new");
    newMark->setVisible(isAnyRecipeNew());
    if (newMark->isVisible()) InteractiveAnimation::idleDefault(newMark, ZuAniTypeIdle::Breathe);

    // Until the first dessert is made, there is nothing to do but serve.
    if (Settings::instance().getBool(kFirstDessertKey, true) && !isDessert(param_)) {
        // kFirstDessertKey is only read here; playEntryTalk clears it later. A player returning
        // from the first dessert still has the flag set, but param_ is then a dessert, so the
        // buttons stay and the talk can point at them.
        layout.getSubSprite("change")->setVisible(false);
        book->setVisible(false);
        layout.getSubSprite("heart")->setEnabled(false, true);
    }
}

void P101::refreshUI() {
    Label* count = sceneLayout_->getSubLabel("num");
    count->setString(std::to_string(gameManager().getHeartNum()));
    // The tag holds the same number as the text, so both must change together.
    count->setTag(gameManager().getHeartNum());
}

// Visibility is worked out only when this is called, so it has to be called again whenever
// buildMode_ changes.
void P101::refreshStoryButton() {
    sceneLayout_->getSubSprite("readBtn")->setVisible(!buildMode_ && isStoryOffered());
}

// Nuba hangs in the "nuba" node of the current house, so she is shown and hidden with that house.
// moveIntoHouse moves her when the level rises.
void P101::initNuba() {
    nuba_ = Nuba::create(GameNumber::Hall);
    getHouse()->requireChild("nuba")->addChild(nuba_);
    nuba_->loadClothes();
    nuba_->getNubaSk()->playAnimation("aniIdle", true);
    nuba_->setOnClick(std::bind_front(&P101::onNubaClick, this));
    nuba_->noClickMoveEffect();
    listen(kNubaHelloEvent, [this](const CustomEvent&) { playNuba("aniHello", "Nuba:hello"); });
}

// The animation plays once and the looping idle is queued behind it, so she does not stop on its
// last frame.
void P101::playNuba(const std::string& animation, const std::string& voice) {
    nuba_->getNubaSk()->playAnimation(animation);
    nuba_->getNubaSk()->addAnimation("aniIdle", true);
    Common::sound.play(voice);
}

void P101::loadModel() {
    // This is a copy on purpose: the loop removes customers from the game while it runs. With an
    // empty list, admitCustomer shows the newcomer itself, and the copy stays empty, so the loop
    // does not create the same customer a second time.
    const std::vector<ModelInfo> customers = gameManager().getModels();
    if (customers.empty()) admitCustomer();
    for (const ModelInfo& customer : customers) {
        if (customer.state == ModelInfo::State::Leaving) {
            gameManager().removeModelByName(customer.name);
            continue;
        }
        HallModel::create(customer.name, sceneLayout_);
        if (customer.state == ModelInfo::State::Served) {
            // The seat number picks the node: a served customer on seat 2 gets the effect at
            // "deskparticle2".
            NubaUtils::playParticleInNode(sceneLayout_->getSubNode(format("deskparticle%d", customer.seatNo)),
                                          "particles/p101correct01.plist");
        }
    }
    // Asks for a newcomer once a second; admitCustomer decides whether one appears.
    schedule("createNewModel", kArrivalInterval, [this](float) { admitCustomer(); });
}

// Nobody means that no customer comes this time, and nothing is shown.
void P101::admitCustomer() {
    const ModelName name = gameManager().createNewModel().name;
    if (name != ModelName::Nobody) HallModel::create(name, sceneLayout_);
}

void P101::onNubaClick(Node* /*node*/, QoTouchEvent& event) {
    QoSkeletonAnimation* skeleton = nuba_->getNubaSk();
    // The hit test comes first, so a tap beside Nuba does not use up the canClick allowance.
    if (!NubaUtils::isClickInSkeleton(skeleton, "clickBox", event) || !QoUtils::canClick("nuba", 20000)) return;

    Common::sound.play("Common:01");
    // The layout is switched off until the scene changes, so no other button in it can start
    // something during the cheer.
    sceneLayout_->setEnabled(false, true);
    const float cheer = skeleton->playAnimation("aniHappy")->getDuration();
    Common::sound.play("Nuba:happy");
    // Effects 1 to 4 load dressUp01.plist to dressUp04.plist.
    for (int effect = 1; effect <= kDressUpEffects; ++effect) {
        NubaUtils::playParticleInNode(nuba_, format("particles/dressUp%02d.plist", effect), kNubaMiddle);
    }
    // The wait is the length of "aniHappy", so the scene changes only when the cheer has played
    // through.
    sceneLayout_->runActionDelay(cheer, [] { Loading::gotoScene(GameNumber::Costume); });
}

void P101::onRovevClick(Node* /*node*/, QoTouchEvent& /*event*/) {
    QoSkeletonAnimation* pet = sceneLayout_->getSubSkeleton("rovev");
    // Taps during "aniSleep" are ignored, so neither the animation nor the sound starts over.
    if (pet->getPlayingAnimationName() == "aniSleep") return;
    Common::sound.play("rovev:happy");
    pet->playAnimation("aniSleep");
    pet->addAnimation("aniIdle", true);
}

}
