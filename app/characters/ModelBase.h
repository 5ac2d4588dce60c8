// A customer's skeleton, dressed by swapping the pictures of its slots. It remembers what each model wore last.
// Every model is drawn facing left, with its origin on the ground between its feet.
#pragma once

#include <span>
#include <string>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/core/ModelInfo.h"

namespace pellora {

enum class ModelType { Front, Side };
/// 1 to 3 are those outfits: cast a record's `clothType`.
enum class ClothLoadType { Saved, First, Second, Third, Random };
enum class ModelDirection { Left, Right };

class ModelBase : public QoSkeletonAnimation {
public:
    static constexpr int kNoItem = -1;

    /// Both give null when the skeleton cannot be loaded.
    static ModelBase* create(ModelName name, ModelType type, ClothLoadType cloth);
    /// Undressed, from `path`.json and `path`.atlas.
    static ModelBase* createWithFile(const std::string& path);
    using QoSkeletonAnimation::QoSkeletonAnimation;

    /// "boy": the model's word in paths, settings keys and node names.
    static std::string getNameOf(ModelName name);
    /// "Boy": the group of its sound keys.
    static std::string getUpperNameOf(ModelName name);
    /// Without an extension.
    static std::string getSkeletonPath(ModelName name, ModelType type);

    ModelName getModelName() const { return modelName_; }
    ModelName getModelNo() const { return modelName_; }
    std::string getModelNameStr() const { return getNameOf(modelName_); }
    std::string getModelUpperNameStr() const { return getUpperNameOf(modelName_); }
    /// Plays the model's own sound of that name, such as "hello".
    void say(const std::string& sound) const;

    // A slot for which the current number has no picture shows nothing.
    void loadCloth();
    void loadItem();
    void loadHat();

    // Each change is saved.
    void changeCloth(int number);
    /// The item that is worn already comes off.
    void changeItem(int number);
    void changeHat(int number);
    int getCurrentClothNo() const { return clothNo_; }
    int getCurrentItemNo() const { return itemNo_; }
    int getCurrentHatNo() const { return hatNo_; }

    void setModelDirection(ModelDirection direction);
    void showShadow();
    void hideShadow(bool fade);

private:
    void dressAs(ModelName name, ClothLoadType cloth);
    std::string getClothPrefix(int number) const;
    void dressSlots(std::span<const char* const> slots, const std::string& picturePrefix);

    ModelDirection direction_ = ModelDirection::Left;
    ModelName modelName_ = ModelName::Boy;
    int itemNo_ = kNoItem;
    int hatNo_ = 1;
    int clothNo_ = 1;
};

}
