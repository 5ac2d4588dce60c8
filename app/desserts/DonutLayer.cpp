/*
 * Builds the donut from its layout, the record and the cream painting in the writable folder.
 * initWithGameInfo hides the cream, brings back the painting and the powder, and at the eating
 * stage shows the papers of a creamed donut and sets up the bites.
 */
#include "app/desserts/DonutLayer.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace pellora {

DonutLayer* DonutLayer::create(int shape) {
    auto* donut = make<DonutLayer>();
    donut->initLayout(GameNumber::Donut, shape);
    donut->initWithGameInfo(shape);
    return donut;
}

void DonutLayer::initWithGameInfo(int shape) {
    const MiniGameInfo& record = miniGame();
    if (record.p908BottleID != kNotChosen)
        layout_->getSubSprite("dount")->loadSpriteTexture(pictures::friedDonut(shape, record.p908BottleID));

    const bool hasCream = !record.p918CreamList.empty();
    layout_->getSubNode("cream")->setVisible(false);
    if (hasCream) restoreCream();
    for (const char* paper : {"paperA", "paperB"}) layout_->getSubNode(paper)->setVisible(hasCream && isBeingEaten());

    restorePowder();
    if (isBeingEaten()) initEat();
}

// Past the texture cache, which would answer with the cream of an earlier donut.
void DonutLayer::restoreCream() {
    auto painting = Image::decode(Files::instance().getWritablePath() + kCreamFile);
    // When decoding gives nothing, the cream stays hidden as initWithGameInfo left it.
    if (!painting) return;
    QoSprite* cream = layout_->getSubSprite("cream");
    cream->initWithTexture(make<Texture>(make<Image>(std::move(*painting))));
    cream->setVisible(true);
}

void DonutLayer::initEat() {
    // The clip takes over the donut's own place in the drawing order. The papers are not listed,
    // so bites leave them whole.
    makeEdible({"dount", "creamLayer", "powderLayer"}, layout_, layout_->getSubNode("dount")->getLocalZOrder());
}

}
