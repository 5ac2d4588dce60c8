// What the main character wears: each item is a set of pictures, named "<type><number>_<slot>.png", that replace those
// of the skeleton's slots.
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

// The same number as kNothing, so a type that is taken off passes through the lookup as -1;
// getSlotPathMultiple relies on that.
constexpr int kSelected = -1;
constexpr int kDefaultItem = 1;

std::string selectionKey(const std::string& type) {
    return "nuba_select_" + type;
}

std::vector<std::string> slotsOf(const std::string& type, int number) {
    if (type == "hat" || type == "head") return {type};
    // Items 1 and 2 use "item03", item 8 uses "item02" and the rest "item01", so changing items
    // can change the slot.
    if (type == "item") return {number <= 2 ? "item03" : number == 8 ? "item02" : "item01"};
    if (type != "cloth") return {};

    std::vector<std::string> slots{"army", "armz", "body01", "legy", "legz"};
    if (number == 6) slots.emplace_back("bag");
    if (number == 8) slots.insert(slots.end(), {"body03", "body04"});
    return slots;
}

std::string fileOf(const std::string& type, int number, const std::string& slot) {
    // The two digits keep the numbers apart when getSlotPathMultiple compares prefixes: a bare
    // "hat1" would also match "hat10".
    return format("%s%02d_%s.png", type.c_str(), number, slot.c_str());
}

}

int Nuba::getItemSelect(const std::string& type) {
    return Settings::instance().getInt(selectionKey(type), kDefaultItem);
}

void Nuba::setItemSelect(const std::string& type, int number) {
    Settings::instance().setInt(selectionKey(type), number);
}

// Wearing and clearing both read this map, so it must be filled before either has an effect. A
// second call would append every name again.
void Nuba::setFilePathMap() {
    for (const std::string type : kItemTypes) {
        std::vector<std::string>& files = filePaths_[type];
        for (int number = 1; number <= kItemsPerType; ++number) {
            for (const std::string& slot : slotsOf(type, number)) files.push_back(fileOf(type, number, slot));
        }
    }
}

void Nuba::setClothFloder() {
    for (const char* type : kItemTypes) clothFolders_[type] = format("game/p031_costume/%s/image/", type);
}

std::vector<std::string> Nuba::getFilesListFromVector(const std::string& type) const {
    const auto files = filePaths_.find(type);
    return files == filePaths_.end() ? std::vector<std::string>{} : files->second;
}

std::string Nuba::getSlotName(const std::string& file) {
    // "cloth06_bag.png" gives "bag". The last underscore counts, so a slot's name must not contain
    // one.
    const std::size_t start = file.rfind('_') + 1;
    return file.substr(start, file.rfind('.') - start);
}

std::map<std::string, std::string> Nuba::getSlotPathMultiple(const std::string& type, int number) const {
    // For a type that is taken off, the stored selection is -1 as well. The prefix then becomes
    // "head-1", no file starts with it, and the map comes out empty.
    if (number == kSelected) number = getItemSelect(type);
    const auto folder = clothFolders_.find(type);
    if (folder == clothFolders_.end()) return {};

    const std::string prefix = format("%s%02d", type.c_str(), number);
    std::map<std::string, std::string> pictures;
    for (const std::string& file : getFilesListFromVector(type)) {
        if (file.starts_with(prefix)) pictures.try_emplace(getSlotName(file), folder->second + file);
    }
    return pictures;
}

void Nuba::loadClothes() {
    loadClothByID(kSelected);
}

// Clears nothing first: slots that the new item lacks keep their pictures unless the caller calls
// clearClothByType.
void Nuba::loadClothByType(const std::string& type) {
    putOn(type, kSelected);
}

void Nuba::loadClothByID(int number) {
    clearClothes();
    for (const char* type : kItemTypes) putOn(type, number);
}

void Nuba::loadDefaultClothes() {
    // Written before loadClothes, which reads the selections back from the settings.
    for (const char* type : kItemTypes) setItemSelect(type, kDefaultItem);
    skeleton_->setToSetupPose();
    loadClothes();
}

void Nuba::clearClothes() {
    for (const char* type : kItemTypes) clearClothByType(type);
}

// Goes through the slots of all items of the type, not just the worn one, so it need not know what
// was worn. Repeated slots are simply emptied again.
void Nuba::clearClothByType(const std::string& type) {
    for (const std::string& file : getFilesListFromVector(type))
        NubaUtils::dressSlot(*skeleton_, getSlotName(file), {});
}

void Nuba::onWearMultiple(int number, const std::string& type) {
    // After "head" or "item" is taken off, the stored -1 differs from any item's number, so
    // choosing the same item puts it on again.
    if (number != getItemSelect(type)) {
        setItemSelect(type, number);
        onPlayChangeParticle();
    } else if (type == "head" || type == "item") {
        setItemSelect(type, kNothing);
    } else {
        // A worn "hat" or "cloth" chosen again stays on, with no sparkle.
        return;
    }
    // Needed because items of a type differ in slots: from cloth 6 to cloth 1, the bag would
    // otherwise stay on.
    clearClothByType(type);
    loadClothByType(type);
}

void Nuba::putOn(const std::string& type, int number) {
    for (const auto& [slot, file] : getSlotPathMultiple(type, number)) NubaUtils::dressSlot(*skeleton_, slot, file);
}

}
