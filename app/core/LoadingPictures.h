// What the loading screen shows: ingredients that add up to a dessert, a row of pictures, or the time of day.
#pragma once

namespace pellora {

class QoLayerJson;

/// One of them at random, with its pictures filled in. Its clip is "loading".
QoLayerJson* createLoadingPicture();

}
