#pragma once

namespace TuvoCore {

// The girl the child chose on the selection screen, kept in the stored preference
// "character index" (1 to the number of girls). Only this class reads and writes it: a stored
// value that names no girl (a damaged or foreign preferences file) is logged and gives girl 1.
class ChosenGirl {
public:
    static constexpr const char* kKey = "character index";
    static constexpr int kDefault = 1;

    // The stored girl when it is one of `girlCount`, else kDefault.
    static int Read(int girlCount);
    static void Choose(int girl);
};

}  // namespace TuvoCore
