/*
 * Shows a black layer, waits for the scene's transition to end, and only then has the platform
 * play the video over it. The callback of the video leads on to the loading of the ice cream
 * scene.
 */
#include "app/core/CGMovie.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Loading.h"
#include "engine/core/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/View.h"

namespace pellora {

Scene* CGMovie::createScene() {
    return Scene::holding(make<CGMovie>());
}

CGMovie::CGMovie() {
    addChild(make<ColorLayer>(kBlack));
}

void CGMovie::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

void CGMovie::playCGMovie() {
    constexpr float kMargin = 20;
    // The first time, the film cannot be skipped.
    const std::string skipPicture = QoUtils::isFirstRunAfterInstall() ? "" : "button/next.png";
    Rect skipRect;
    if (!skipPicture.empty()) {
        const Size size = QoSprite::create(skipPicture)->getContentSize();
        // Keeps 20 units free beside the picture: with a visible width of 1363 and a picture 100
        // wide, x is 1243.
        skipRect = Rect::of({View::instance().getVisibleSize().width - size.width - kMargin, kMargin}, size);
    }
    // Neither the code nor the text of the callback is looked at, so every end that the platform
    // reports leads on.
    QoUtils::playVideo(Files::instance().findFullPath("movie/cg.mp4"),
                       guarded(this, [](int, const std::string&) { gotoNextScene(); }), skipPicture, skipRect, {});
}

void CGMovie::gotoNextScene() {
    Loading::gotoScene(GameNumber::IceCream);
}

}
