/*
 * Builds a skeleton from the model's word, reads the cloth, item and hat numbers saved under that
 * word, and puts one picture into each slot. The load methods dress from the current numbers,
 * while the change methods set a number, save it and then load. Picture paths are made of a prefix
 * with the number and the slot's own name, so slot names and file names have to agree.
 */
#include "app/characters/ModelBase.h"

#include <cctype>
#include <cmath>

#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

// Indexed by the value of ModelName, so the order must follow that enum. The words also stand in
// paths and settings keys; changing one loses what was saved under it.
constexpr const char* kModelNames[] = {"boy", "dragon", "alien", "primitive", "vampire", "wolf", "zombie", "nuba"};

constexpr const char* kClothSlots[] = {
    "body01", "body02",   "handl",    "handr",   "arml",   "armr",      "legl",      "legr",      "body03",
    "body",   "shoel",    "shoer",    "bag",     "armls",  "armlx",     "armrs",     "armrx",     "jianl",
    "jianr",  "pijian01", "pijian02", "ling",    "hu",     "jiaohuany", "jiaohuanz", "shouzhuoy", "shouzhuoz",
    "armys",  "armyx",    "armzs",    "armzx",   "footy",  "footz",     "hujian",    "legy",      "legz",
    "maozi",  "pifeng",   "huahuan",  "erhuany", "erhuanz"};
constexpr const char* kItemSlots[] = {"item01", "item02"};
constexpr const char* kHatSlots[] = {"hat", "hat01", "hat02", "glass"};
constexpr char kShadowSlot[] = "diying";

// Settings keys, each after the model's name.
constexpr char kClothKey[] = "ClothNo";
constexpr char kItemKey[] = "ItemNo";
constexpr char kHatKey[] = "HatNo";

// The outfits that a random choice draws from, numbered from 1.
constexpr int kClothCount = 3;
constexpr float kShadowFadeSeconds = 0.2f;

}

ModelBase* ModelBase::create(ModelName name, ModelType type, ClothLoadType cloth) {
    ModelBase* model = createWithFile(getSkeletonPath(name, type));
    if (model) model->dressAs(name, cloth);
    return model;
}

ModelBase* ModelBase::createWithFile(const std::string& path) {
    QoSkeletonData* data = QoSkeletonDataCache::getInstance()->addSkeletonData(path + ".json", path + ".atlas");
    // Checks both the cached entry and the data inside it, so that no model is made from a
    // skeleton that failed to load.
    return data && data->getSkeletonData() ? make<ModelBase>(data) : nullptr;
}

std::string ModelBase::getNameOf(ModelName name) {
    // Nobody has no word in the table and must be caught before the lookup.
    return name == ModelName::Nobody ? "" : kModelNames[static_cast<int>(name)];
}

std::string ModelBase::getUpperNameOf(ModelName name) {
    std::string word = getNameOf(name);
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

std::string ModelBase::getSkeletonPath(ModelName name, ModelType type) {
    const std::string word = getNameOf(name);
    // The boy from the side gives "game/skeleton/npc/boy/boyside".
    return "game/skeleton/npc/" + word + "/" + word + (type == ModelType::Front ? "front" : "side");
}

void ModelBase::say(const std::string& sound) const {
    Common::sound.play(getModelUpperNameStr() + ":" + sound);
}

void ModelBase::dressAs(ModelName name, ClothLoadType cloth) {
    // Has to be set first, as the settings keys below are made from this model's word.
    modelName_ = name;
    const Settings& settings = Settings::instance();
    clothNo_ = settings.getInt(getModelNameStr() + kClothKey, 1);
    itemNo_ = settings.getInt(getModelNameStr() + kItemKey, kNoItem);
    hatNo_ = settings.getInt(getModelNameStr() + kHatKey, 1);

    // An outfit chosen here replaces the saved number for this model object only; changeCloth is
    // what writes it to the settings.
    if (cloth == ClothLoadType::Random) clothNo_ = Random::shared().between(1, kClothCount);
    if (cloth >= ClothLoadType::First && cloth <= ClothLoadType::Third) clothNo_ = static_cast<int>(cloth);

    loadCloth();
    loadItem();
    loadHat();
    setSkin("Empty");
    // Each outfit has its hat, and the fourth hat goes with any of them.
    changeHat(static_cast<int>(cloth));
}

void ModelBase::loadCloth() {
    dressSlots(kClothSlots, getClothPrefix(clothNo_));
}

void ModelBase::loadItem() {
    // Item 3 in slot "item01" gives "item03_item01.png". With kNoItem the name starts with
    // "item-1_".
    dressSlots(kItemSlots, format("game/p031_costume/item/image/item%02d_", itemNo_));
}

void ModelBase::loadHat() {
    dressSlots(kHatSlots, getClothPrefix(hatNo_));
}

std::string ModelBase::getClothPrefix(int number) const {
    // Hats share this folder and numbering with the clothes: hat 2 of the boy in slot "glass" is
    // "cloth02_glass.png" in his folder.
    return "game/p031_costume/npc/" + getModelNameStr() + format("/clothesside/cloth%02d_", number);
}

void ModelBase::dressSlots(std::span<const char* const> slots, const std::string& picturePrefix) {
    for (const char* slot : slots) NubaUtils::dressSlot(*this, slot, picturePrefix + slot + ".png");
}

void ModelBase::changeCloth(int number) {
    if (number == clothNo_) return;
    clothNo_ = number;
    Settings::instance().setInt(getModelNameStr() + kClothKey, clothNo_);
    loadCloth();
    // Comes after loadCloth, when the slots have let go of the old outfit's pictures.
    Director::instance().purgeCachedData();
}

void ModelBase::changeItem(int number) {
    // With item 2 worn, asking for 2 again gives kNoItem. That is saved and loaded like any other
    // number, so there is no early return here.
    itemNo_ = number == itemNo_ ? kNoItem : number;
    Settings::instance().setInt(getModelNameStr() + kItemKey, itemNo_);
    loadItem();
}

void ModelBase::changeHat(int number) {
    if (number == hatNo_) return;
    hatNo_ = number;
    Settings::instance().setInt(getModelNameStr() + kHatKey, hatNo_);
    loadHat();
}

void ModelBase::setModelDirection(ModelDirection direction) {
    if (direction == direction_) return;
    direction_ = direction;
    // Takes the size without its sign, so that turning keeps the scale: 0.8 facing left becomes
    // -0.8 facing right. Setting a positive scale from outside turns the model left again without
    // direction_ knowing.
    const float size = std::abs(getScaleX());
    setScaleX(direction == ModelDirection::Left ? size : -size);
}

void ModelBase::showShadow() {
    // Empties the slot at once, without a fade, before the picture is put in.
    hideShadow(false);
    setSlotTexture(kShadowSlot, "game/p031_costume/shadow.png");
}

void ModelBase::hideShadow(bool fade) {
    if (fade) {
        slotFadeOut(kShadowSlot, kShadowFadeSeconds);
    } else {
        clearSlotTexture(kShadowSlot);
    }
}

}
