// The main character. It stands with its feet on this layer's origin, and wears one item of each of four types,
// chosen in the costume scene and kept in the settings.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "ZuFramework/toolkit/QoLayer.h"
#include "app/core/GameNumber.h"

namespace pellora {

class QoLayerJson;
class QoSkeletonAnimation;
class ThoughtBubble;

class Nuba : public QoLayer {
public:
    static constexpr char kLayoutFile[] = "game/json/nuba.json";
    /// Without an extension.
    static constexpr char kSkeleton[] = "game/skeleton/nuba/nuba";

    static constexpr std::array kItemTypes{"hat", "head", "cloth", "item"};
    static constexpr int kItemsPerType = 9;
    /// The selection of a type that is taken off.
    static constexpr int kNothing = -1;

    /// Only in the costume scene does it idle and chatter by itself; elsewhere the caller plays its animations.
    static Nuba* create(GameNumber scene = GameNumber::Costume);
    /// Idles in silence, wearing that number of every type.
    static Nuba* create(int number);
    explicit Nuba(bool idleMode);

    /// Takes the layout's skeleton as the character.
    void loadNuba();
    QoSkeletonAnimation* getNubaSk() const;

    // ---- The wardrobe

    /// The pictures of every item of each type.
    void setFilePathMap();
    /// The folder of each type's pictures.
    void setClothFloder();
    static int getItemSelect(const std::string& type);
    static void setItemSelect(const std::string& type, int number);
    /// Empty for what is no type.
    std::vector<std::string> getFilesListFromVector(const std::string& type) const;
    static std::string getSlotName(const std::string& file);
    /// Slot to picture, for one item; -1 stands for the selected one.
    std::map<std::string, std::string> getSlotPathMultiple(const std::string& type, int number) const;

    /// Puts on the selected items.
    void loadClothes();
    void loadClothByType(const std::string& type);
    /// That number of every type; the selections stay as they are.
    void loadClothByID(int number);
    /// Selects and wears the first item of every type.
    void loadDefaultClothes();
    void clearClothes();
    void clearClothByType(const std::string& type);
    /// Selects and wears an item. Choosing the worn "head" or "item" again takes it off.
    void onWearMultiple(int number, const std::string& type);

    // ---- Reactions

    /// Sparkles and a happy dance, at most twice a second.
    void onPlayChangeParticle();
    void onPlayHappyAni();
    /// The cry of delight at new clothes, in place of the idle chatter.
    static void playChangeVoice();
    void stopSchduleAniIdle();

    void showShadow();
    void hideShadow(bool fade);
    /// Makes the bubble, hidden.
    void loadThoughtBubble();
    ThoughtBubble* getThoughtBubble() const;

private:
    void putOn(const std::string& type, int number);
    void onPlayIdleAni();
    void playFromSetupPose(const std::string& animation);

    RefPtr<QoLayerJson> layout_;
    std::map<std::string, std::string> clothFolders_;
    std::map<std::string, std::vector<std::string>> filePaths_;
    RefPtr<QoSkeletonAnimation> skeleton_;
    RefPtr<ThoughtBubble> thoughtBubble_;
    bool idleMode_;
};

}
