#pragma once

// The game's entry: registers the scenes and runs the engine's frame loop until the game ends.
int RunGame(int argc, char** argv);
