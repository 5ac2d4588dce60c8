// The card on the hint panel that pictures what a recipe wants in one module: an icon, a row of things, or a column
// of numbered steps. It knows its layout's node names and nothing of recipes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace pellora {

class Node;
class QoLayerJson;

class StepBoard : public Object {
public:
    using Pictures = std::vector<std::string>;

    /// The steps that can be ticked, beside the numbered ones.
    static constexpr char kIcon[] = "icon";
    static constexpr char kPieces[] = "normalstep";
    static std::string getStepName(int number);

    /// Null when there is no board of that id.
    static StepBoard* create(const std::string& id, Node& holder);
    explicit StepBoard(QoLayerJson* layout);
    ~StepBoard() override;
    void remove();
    void play(std::string_view clip, std::function<void()> done);

    void showIcon(const std::string& picture);
    /// An empty `icon` keeps the layout's own. More than three items show none.
    void showStep(const std::string& step, const std::string& icon, const Pictures& items);
    /// Tells that a miss here does no harm.
    void showFreeMark();

    /// Ticks a step and lets it sparkle, or takes that back.
    void setStepArrowStatus(const std::string& step, bool selected);
    /// Dims the steps that come after this one.
    void setStepLayerOpacity(int currentStep);
    bool isGrey() const;
    void setGrey(bool grey);

private:
    RefPtr<QoLayerJson> layout_;
};

}
