/*
 * Runs the application in the desktop host, with the command-line arguments after argv[0].
 */
#include <vector>

#include "engine/scene/Application.h"
#include "platform/desktop/Host.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return pellora::runHost(*pellora::createApplication(), arguments, pellora::findAssetFolder());
}
