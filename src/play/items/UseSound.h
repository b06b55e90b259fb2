#pragma once
#include <string>
#include <vector>

namespace TuvoCore {

// The use sound of an in-play item: the only name, or one of the names at random.
class UseSound {
public:
    // Empty when there is no name to choose from.
    static std::string Choose(const std::vector<std::string>& names);
    // Plays the chosen sound on channel 0 without asking whether the channel is busy.
    static void Play(const std::vector<std::string>& names);
};

}  // namespace TuvoCore
