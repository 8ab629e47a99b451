#include "platform/Engine.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Vardenhall headless runner"};
    CLI11_PARSE(app, argc, argv);
    vh::Engine engine;
    engine.tick(1.0f / 60);
    return 0;
}
