/*
 * Lays a named sprite over the lamp, whose position is converted into the layout's space. The
 * z-order in front is reckoned from the lamp's local one.
 */
#include "app/steps/kit/Lamp.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/NubaUtils.h"

namespace pellora {

Node* lightLamp(Node* layout, const Node* lamp, const std::string& picture, const std::string& name) {
    QoSprite* light = QoSprite::create(picture);
    light->setName(name);
    light->setPosition(NubaUtils::getPositionInNode(lamp, layout));
    layout->addChild(light, lamp->getLocalZOrder() + 1);
    return light;
}

}
