// Rough play. Bursts of mischief break into sensible play at any moment; after each, sensible play alone has to get
// the game on to its next screen. It never goes back or retries in the kitchen, so a step that is stuck fails the run.
#include <iostream>
#include <map>

#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/autoplay/Cooking.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/monkey/Mischief.h"
#include "tests/autoplay/monkey/Muddler.h"
#include "tests/autoplay/monkey/Whereabouts.h"

namespace pellora {
namespace {

constexpr double kShortestModule = 1;
/// A double, so that no count of minutes overflows.
constexpr double kSecondsPerMinute = 60;
constexpr double kLongestStay = 180;
/// Then a screen is left in peace, to show that it can be finished.
constexpr int kMostBurstsOnAScreen = 6;
/// For the screens that come again and again: the title, the hall, loadings and fades.
constexpr int kMostBurstsInPassing[] = {0, 0, 1, 3};
constexpr float kLongestPeace = 8;
/// Outros, fades and dialogs are short, so a new one often draws a burst at once.
constexpr float kPounceChance = 0.3f;
constexpr float kLongestPounceDelay = 0.8f;
/// Muddling seldom makes a recipe, and only a recipe leads to the result screen.
constexpr float kShareOfCarefulDesserts = 0.15f;
constexpr int kFramesBetweenLooks = 12;
constexpr float kDrawingChance = 0.004f;

/// Thrown out of a frame, to break off what the sensible player is doing.
struct Interruption {};

class Monkey {
public:
    // Like every generator, the dice come from the run's seed; the window's width is their salt, so that each size
    // plays another monkey too.
    explicit Monkey(Player& player)
        : player_(player), dice_(static_cast<std::uint64_t>(player.getOptions().size.width)), muddler_(player, dice_) {}
    ~Monkey() { player_.setAfterFrame({}); }

    void play() {
        if (dice_.chance(0.7f)) prepareProgress();
        player_.launch();
        player_.setAfterFrame([this] { watch(); });
        while (now() < player_.getOptions().minutes * kSecondsPerMinute) {
            try {
                takeTurn();
            } catch (const Interruption&) {
                if (!isBurstDue()) Input::instance().lift(0, player_.getFinger());
            }
        }
        for (const auto& [where, bursts] : visits_) std::cout << format("%6d bursts in %s\n", bursts, where.c_str());
    }

private:
    enum class Mood { Sensible, Careful, Rough };

    struct Flow {
        GameNumber dessert = GameNumber::None;
        std::ptrdiff_t modulesLeft = 0;
        double since = 0;
    };

    double now() const { return player_.getGameSeconds(); }
    bool isBurstDue() const { return mood_ != Mood::Careful && burstsLeft_ > 0 && now() >= nextBurst_; }

    void prepareProgress() {
        GameManager& game = gameManager();
        for (const char* key : {P101::kFirstVisitKey, P101::kFirstDessertKey}) Settings::instance().setBool(key, false);
        game.setHeartNum(dice_.between(0, GameManager::kMaxHearts));
        game.setLevelHeart(dice_.between(0, 30));
        for (int recipes = dice_.between(0, 30); recipes > 0; --recipes)
            game.unlockNewRecipe(dice_.oneOf(kDesserts), dice_.between(1, kRecipesPerDessert), dice_.chance(0.5f));
    }

    void takeTurn() {
        if (Director::instance().hasEnded()) {
            player_.restart();
        } else if (mood_ == Mood::Careful) {
            cookCarefully();
        } else if (isBurstDue()) {
            playRough();
        } else {
            muddler_.makeMove();
        }
    }

    void cookCarefully() {
        const GameNumber dessert = miniGame().gameNumber;
        const bool hasRecipe = !miniGame().recipeInfo.empty();
        const int recipe = hasRecipe ? miniGame().wantRecipeNo : dice_.between(1, kRecipesPerDessert);
        cookUntil(player_, planOfRecipe(dessert, recipe), GameNumber::Eat);
        mood_ = Mood::Sensible;
    }

    void playRough() {
        mood_ = Mood::Rough;
        --burstsLeft_;
        countVisit();
        Mischief(player_, dice_).play();
        mood_ = Mood::Sensible;
        muddler_.startAfresh();
        peaceBegan_ = now();
        nextBurst_ = now() + dice_.between(0.f, kLongestPeace);
    }

    void watch() {
        if (dice_.chance(kDrawingChance)) Director::instance().drawScene();
        checkFlow();
        const GameNumber before = std::exchange(stage_, lookAtStage());
        const bool isNewStage = stage_ != before;
        if (isNewStage) enterStage();
        if (isNewStage || ++frames_ % kFramesBetweenLooks == 0) lookAround(isNewStage);
        if (mood_ != Mood::Sensible) return;

        if (now() > peaceBegan_ + kLongestStay) player_.fail("a dead screen: no way on from " + describePlace());
        if (isNewStage || isBurstDue() || Director::instance().hasEnded()) throw Interruption();
    }

    /// An ending that runs twice skips a module.
    void checkFlow() {
        const MiniGameInfo& record = miniGame();
        const Flow before = std::exchange(flow_, {record.gameNumber, std::ssize(record.moduleList), flow_.since});
        const auto modulesEnded = before.modulesLeft - flow_.modulesLeft;
        if (!isDessert(flow_.dessert) || before.dessert != flow_.dessert || modulesEnded <= 0) return;
        const bool hadNothingToCut = stage_ == GameNumber::ChooseFruit && record.p906FruitInfo.empty();
        player_.expect(modulesEnded == (hadNothingToCut ? 2 : 1) && now() > before.since + kShortestModule,
                       "the modules to come one by one");
        flow_.since = now();
    }

    void enterStage() {
        peaceBegan_ = now();
        const bool isPassing = stage_ == GameNumber::None || stage_ == GameNumber::Home || stage_ == GameNumber::Hall;
        burstsLeft_ = isPassing ? dice_.oneOf(kMostBurstsInPassing) : kMostBurstsOnAScreen;
        muddler_.startAfresh();
        if (stage_ == GameNumber::None) return;
        const bool isNewDessert = isModule(stage_) && !isModule(lastStage_);
        lastStage_ = stage_;
        if (isNewDessert && mood_ == Mood::Sensible && dice_.chance(kShareOfCarefulDesserts)) {
            mood_ = Mood::Careful;
            throw Interruption();
        }
    }

    void lookAround(bool isNewStage) {
        const Moment before = std::exchange(moment_, lookAtMoment());
        if (moment_ == before && !isNewStage) return;
        note(player_, describePlace());
        if (mood_ == Mood::Rough) return countVisit();
        if (mood_ == Mood::Careful && moment_ == Moment::Outro && miniGame().isEatingNext()) {
            mood_ = Mood::Sensible;
            nextBurst_ = now() + dice_.between(0.f, kLongestPeace);
            throw Interruption();
        }
        if (!dice_.chance(kPounceChance)) return;
        nextBurst_ = now() + dice_.between(0.f, kLongestPounceDelay);
    }

    std::string describePlace() const {
        if (stage_ == GameNumber::None) return describe(moment_);
        return Common::getGameName(stage_) + ": " + describe(moment_);
    }

    void countVisit() { ++visits_[describePlace()]; }

    Player& player_;
    Dice dice_;
    Muddler muddler_;
    Mood mood_ = Mood::Sensible;
    GameNumber stage_ = GameNumber::None;
    /// Not counting the way from one scene to the next.
    GameNumber lastStage_ = GameNumber::None;
    Moment moment_ = Moment::Loading;
    Flow flow_;
    long frames_ = 0;
    int burstsLeft_ = 1;
    double nextBurst_ = 0;
    double peaceBegan_ = 0;
    std::map<std::string, int> visits_;
};

const Scenario scenario("monkey", "rough play on every screen, for as many minutes as asked",
                        [](Player& player) { Monkey(player).play(); });

}
}
