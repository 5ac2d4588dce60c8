// Each module's rule for comparing the player's choices with the recipe, and the feedback that it gives at once.
#include <algorithm>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/ParticleEffectEx.h"
#include "app/core/GameManager.h"
#include "app/desserts/RecipeHint.h"
#include "app/desserts/StepBoard.h"

namespace pellora {
namespace {

// Has to equal StepBoard::getStepName(1), under which fillStepBoard filled the row.
constexpr char kFirstStep[] = "step1";
/// The stirring board's row for the flavour, after the one for the stirring.
constexpr int kFlavourStep = 2;
constexpr char kSparklePlace[] = "recipeparticleNode";
constexpr char kStepSparkleName[] = "rightHint";
constexpr int kStepSparkleZOrder = 9999;

// The name is the only link to a sparkle made earlier. The result is null when the node has no
// child of that name or when the child is not a particle system.
ParticleSystem* findStepSparkle(const Node& node) {
    return dynamic_cast<ParticleSystem*>(node.getChildByName(kStepSparkleName));
}
/// What the record holds once the milk, or the ice, is in its machine.
constexpr int kPoured = 1;

using Portions = std::vector<IdList>;

// Takes its argument by value, so the recipe and the live record keep their repeats.
Portions withoutRepeats(Portions portions) {
    for (IdList& portion : portions) portion = IdLists::removeRepeateValue(portion);
    return portions;
}

/// How the balls or juice layers made so far stand to the wanted ones, place by place.
struct Standing {
    bool isLastWrong = false;
    bool isLastRight = false;
    bool isComplete = false;
};

// Judges the latest portion against the wanted one at the same place. With {{1, 2}, {3}} wanted, a
// first portion {1, 2} is right but not complete, and adding {3} completes it. A latest portion
// that has nothing wrong but still lacks something sets no flag.
Standing comparePortions(const Portions& wanted, const Portions& made) {
    if (made.empty()) return {};
    // One portion too many is wrong in itself, and returning here also keeps the index below
    // inside the wanted list.
    if (made.size() > wanted.size()) return {.isLastWrong = true};
    const IdList& target = wanted[made.size() - 1];
    if (IdLists::haveWrongValueFromVector(target, made.back())) return {.isLastWrong = true};
    // Completeness looks at every place again, so an earlier mistake still blocks it even when the
    // latest portion is right.
    return {.isLastRight = IdLists::compareVector(target, made.back()),
            .isComplete = std::ranges::equal(wanted, made, IdLists::compareVector)};
}

int countOf(const auto& list) {
    return static_cast<int>(list.size());
}

}

// Compares three records: the snapshot of the last check, the live one and the recipe's. The
// snapshot lets a check stay silent when its verdict has not changed.
void RecipeHint::checkCurrentStep() {
    if (!isActive_ || !isEntered_) return;
    const MiniGameInfo& live = miniGame();
    // The member pointer picks the same list out of all three records, so they cannot be mixed up.
    const auto checkField = [&](IdList MiniGameInfo::*field) {
        checkList(lastInfo_.*field, live.*field, targetInfo_.*field);
    };

    using enum GameNumber;
    switch (boardModule_) {
        case ChooseCup: checkCup(lastInfo_.p901GoodsID, live.p901GoodsID); break;
        case Jam: checkSingleChoice(live.p902JamID, targetInfo_.p902JamID); break;
        case CreamMachine: checkSingleChoice(live.p916CreamID, targetInfo_.p916CreamID); break;
        case FruitTopping:
            // Using a fruit twice counts once, because repeats are dropped before the comparison.
            checkList(removeRepeateValue(lastInfo_.p903FruitIDs), removeRepeateValue(live.p903FruitIDs),
                      targetInfo_.p903FruitIDs);
            break;
        case Decoration:
            // Decorations are kept by slot, and the empty slots have to go from all three lists or
            // they would be compared as values.
            checkList(withoutEmptySlots(lastInfo_.p905DecoIDs), withoutEmptySlots(live.p905DecoIDs),
                      withoutEmptySlots(targetInfo_.p905DecoIDs));
            break;
        case Powder:
        case DonutPowder: checkField(&MiniGameInfo::p904UsedBottles); break;
        case DonutCream: checkField(&MiniGameInfo::p918CreamList); break;
        case ChooseFruit: checkFruitChoice(lastInfo_.p906FruitInfo, live.p906FruitInfo); break;
        case CutFruit: checkFruitCutting(); break;
        case Stir: checkFlavour(live.p908BottleID); break;
        case IceCreamMachine: checkBalls(live); break;
        case IceCrusher: checkShavedIce(live); break;
        case Juicer:
        case PopJuicer: checkJuice(live); break;
        case Freeze:
        case Oven:
        case RollingPin:
        case LiquidCake:
        case Fry:
        // There is nothing to compare in these modules, so reaching the check is already right.
        case DonutShape: judge(StepBoard::kIcon, true); break;
        default: break;
    }
    // Has to come last, because the checks above still read the previous state from lastInfo_.
    lastInfo_ = live;
}

// Speaks up only when the wanted cup is gained or lost, or at the first choice. With cup 2 wanted,
// going from 1 to 2 is right and from 2 to 3 is wrong, while going from 1 to 3 stays silent since
// the player was told already.
void RecipeHint::checkCup(int previous, int chosen) {
    if (chosen == previous) return;
    const int wanted = targetInfo_.p901GoodsID;
    if (chosen == wanted || previous == wanted || previous == kNotChosen) judge(StepBoard::kIcon, chosen == wanted);
}

// Has no previous value to compare with, so each check gives its feedback anew.
void RecipeHint::checkSingleChoice(int chosen, int wanted) {
    if (isSkipBoard()) judge(StepBoard::kIcon, chosen == kNotChosen);
    if (isListBoard()) judge(kFirstStep, chosen == wanted);
}

void RecipeHint::checkList(const IdList& previous, const IdList& chosen, const IdList& wanted) {
    // On a skip board only the change between something and nothing counts, so a second wrong
    // choice does not repeat the feedback.
    if (isSkipBoard() && chosen.empty() != previous.empty()) judge(StepBoard::kIcon, chosen.empty());
    if (!isListBoard()) return;

    const bool isWrong = haveWrongValueFromVector(wanted, chosen);
    const bool matches = compareVector(wanted, chosen);
    // The list was wrong before and still is, so the feedback is not played again; the next line
    // does the same for a list that already matched.
    if (isWrong && haveWrongValueFromVector(wanted, previous)) return;
    if (matches && compareVector(wanted, previous)) return;
    if (isWrong || matches) return judge(kFirstStep, matches);

    // Nothing is wrong, but something is still missing.
    isRight_ = false;
    stopWrongAni();
    stopRightAni();
    stepBoardLayout_->setStepArrowStatus(kFirstStep, false);
}

void RecipeHint::checkFruitChoice(const IdList& previous, const IdList& chosen) {
    if (isSkipBoard()) return judge(StepBoard::kIcon, true);
    const IdList& wanted = targetInfo_.p906FruitInfo;
    // Judged by coverage alone, and only when that has changed since the last snapshot.
    const bool hasAll = isCoverVector(wanted, chosen);
    if (isListBoard() && hasAll != isCoverVector(wanted, previous)) judge(kFirstStep, hasAll);
}

void RecipeHint::checkFruitCutting() {
    if (isSkipBoard()) return judge(StepBoard::kIcon, true);
    // On a list board the row is ticked without judge, so neither the large sparkle nor the button
    // shake plays, and isRight_ has to be set by hand.
    stepBoardLayout_->setStepArrowStatus(kFirstStep, true);
    isRight_ = true;
}

void RecipeHint::checkFlavour(int bottle) {
    // Until a bottle is chosen, the lines below tick the stirring and light the flavour row
    // instead.
    if (bottle != kNotChosen) return judge(StepBoard::getStepName(kFlavourStep), bottle == targetInfo_.p908BottleID);
    stepBoardLayout_->setStepArrowStatus(kFirstStep, true);
    stepIndex_ = kFlavourStep;
    setStepLayerOpacity();
}

void RecipeHint::checkBalls(const MiniGameInfo& live) {
    if (live.p910MilkID != kPoured) return;
    if (lastInfo_.p910MilkID != kPoured) stepBoardLayout_->setStepArrowStatus(kFirstStep, true);
    // The milk is step 1, so two balls make step 3 the last one done and light step 4 as the next.
    const int lastStep = countOf(live.p910FruitList) + 1;
    stepIndex_ = lastStep + 1;
    setStepLayerOpacity();

    // Repeats are dropped on both sides, so a ball with the same fruit twice equals one that has
    // it once.
    const Standing balls =
        comparePortions(withoutRepeats(targetInfo_.p910FruitList), withoutRepeats(live.p910FruitList));
    if (balls.isLastWrong) playWrongAni();
    if (balls.isLastRight) stepBoardLayout_->setStepArrowStatus(StepBoard::getStepName(lastStep), true);
    if (balls.isComplete) playRightAni();
}

void RecipeHint::checkShavedIce(const MiniGameInfo& live) {
    if (live.p911IcePoured != kPoured) return;
    if (lastInfo_.p911IcePoured != kPoured) stepBoardLayout_->setStepArrowStatus(kFirstStep, true);
    const IdList& flavours = live.p911IceInfo;
    const int lastStep = countOf(flavours) + 1;
    stepIndex_ = lastStep + 1;
    setStepLayerOpacity();

    // Ice without syrup is not judged yet; only the first tick and the lighting above apply to it.
    if (flavours.empty()) return;
    // Unlike the balls, the flavours are compared as one list, so a wrong one keeps every later
    // check wrong for as long as it is there.
    if (haveWrongValueFromVector(targetInfo_.p911IceInfo, flavours)) return playWrongAni();
    stepBoardLayout_->setStepArrowStatus(StepBoard::getStepName(lastStep), true);
    if (flavours.size() == targetInfo_.p911IceInfo.size()) playRightAni();
}

void RecipeHint::checkJuice(const MiniGameInfo& live) {
    // A wrong piece ends the check before the layers are looked at, so the lit step does not move
    // on.
    if (haveWrongValueFromVector(targetInfo_.p912FruitIDs, live.p912FruitIDs)) return playWrongAni();
    const bool hasAllPieces = compareVector(targetInfo_.p912FruitIDs, live.p912FruitIDs);
    // A recipe without pieces matches an empty list, and then there is no row to tick.
    if (hasAllPieces && !live.p912FruitIDs.empty()) stepBoardLayout_->setStepArrowStatus(StepBoard::kPieces, true);
    // No pouring step comes before the layers, so unlike the balls and the ice there is no 1 to
    // add here.
    const int lastStep = countOf(live.p912JuiceList);
    stepIndex_ = lastStep + 1;
    setStepLayerOpacity();

    const Standing layers = comparePortions(targetInfo_.p912JuiceList, live.p912JuiceList);
    if (layers.isLastWrong) playWrongAni();
    if (layers.isLastRight) stepBoardLayout_->setStepArrowStatus(StepBoard::getStepName(lastStep), true);
    if (layers.isComplete && hasAllPieces) playRightAni();
}

// The arrow is set even when playWrongAni returns early on a board that is grey already.
void RecipeHint::judge(const std::string& step, bool right) {
    right ? playRightAni() : playWrongAni();
    stepBoardLayout_->setStepArrowStatus(step, right);
}

void RecipeHint::playRightAni() {
    isRight_ = true;
    // Clearing the grey also arms playWrongAni again, which does nothing while the board is grey.
    stopWrongAni();
    NubaUtils::playParticleInNode(mainLayout_->getSubNode(kSparklePlace), "particles/righthint1.plist");
    buttonShake();
}

void RecipeHint::playWrongAni() {
    // The grey colour doubles as the mark that a mistake is being shown, so repeated mistakes
    // neither sparkle nor shake the button again.
    if (stepBoardLayout_->isGrey()) return;
    stopRightAni();
    isRight_ = false;
    stepBoardLayout_->setGrey(true);
    NubaUtils::playParticle(mainLayout_->getSubNode(kSparklePlace), "particles/wronghint.plist");
    buttonShake();
}

void RecipeHint::stopWrongAni() {
    stepBoardLayout_->setGrey(false);
}

void RecipeHint::setStepLayerOpacity() {
    stepBoardLayout_->setStepLayerOpacity(stepIndex_);
}

void RecipeHint::playParticleInNode(Node* node) {
    if (!node) return;
    // A node keeps a single sparkle: an existing one is restarted, so repeated ticks do not pile
    // up new ones.
    if (ParticleSystem* sparkle = findStepSparkle(*node)) return sparkle->resetSystem();
    ParticleSystem* sparkle = ParticleEffectEx::create("particles/righthint2.plist");
    // A child is placed in its parent's own space, so this puts the sparkle on the node's anchor.
    sparkle->setPosition(node->getAnchorPointInPoints());
    sparkle->setPositionType(ParticleSystem::PositionType::Grouped);
    node->addChild(sparkle, kStepSparkleZOrder, kStepSparkleName);
}

// Passes over a null node, and also one that has no sparkle yet, as when a row is unticked before
// it was ever right.
void RecipeHint::stopParticleInNode(Node* node) {
    if (ParticleSystem* sparkle = node ? findStepSparkle(*node) : nullptr) sparkle->stopSystem();
}

}
