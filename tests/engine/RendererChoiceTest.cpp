// Which renderer a window draws with: accelerated where GL runs on a GPU, the software renderer
// where it would be a CPU rasterizer. The platform is given, so the cases hold on any machine.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/GraphicsProbe.h"
#include "engine/app/RendererChoice.h"

using namespace Engine;

namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ChoiceCase {
    std::string name;
    RendererMode asked;
    GraphicsPlatform platform;
    bool software;
};

class RendererChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

// A reason is required for both outcomes, not only when the choice falls on software.
TEST_P(RendererChoiceTable, ChoosesTheRendererAndSaysWhy) {
    const RendererDecision d = RendererChoice::Decide(GetParam().asked, GetParam().platform);
    EXPECT_EQ(d.software, GetParam().software);
    EXPECT_FALSE(d.reason.empty());
}

// videoDriver, linux, serverChecked, dri3, dri2, nvidiaGlx, renderNode
const GraphicsPlatform kXvfb{"x11", true, true, false, false, false, false};
// The machine has a render node, but the X server was asked and offers none of the three direct
// ways, so the node alone must not lead to acceleration.
const GraphicsPlatform kRemoteXOnAGpuMachine{"x11", true, true, false, false, false, true};
// This platform and the next two each set a single one of dri3, dri2 and nvidiaGlx, which shows
// that one is enough when a render node exists.
const GraphicsPlatform kDesktopDri3{"x11", true, true, true, false, false, true};
const GraphicsPlatform kDesktopDri2{"x11", true, true, false, true, false, true};
const GraphicsPlatform kDesktopNvidia{"x11", true, true, false, false, true, true};
// The reverse of the remote case: the server offers direct rendering, but without a render node
// the choice is still software.
const GraphicsPlatform kXWithoutRenderNode{"x11", true, true, true, true, false, false};
// With serverChecked false, the false dri3 and dri2 mean "not known" and not "absent", so the
// render node decides.
const GraphicsPlatform kXUnasked{"x11", true, false, false, false, false, true};
const GraphicsPlatform kWaylandGpu{"wayland", true, false, false, false, false, true};
const GraphicsPlatform kWaylandNoGpu{"wayland", true, false, false, false, false, false};
// Carries a render node so that the driver's name has to be what makes this case software.
const GraphicsPlatform kDummy{"dummy", true, false, false, false, false, true};
// All the flags are false here, as for a machine without a GPU, yet the case expects acceleration:
// the flags count against a platform only on Linux.
const GraphicsPlatform kMac{"cocoa", false, false, false, false, false, false};
const GraphicsPlatform kAndroid{"Android", false, false, false, false, false, false};

// The Auto rows follow the platform. The last three show that an explicit request wins over it
// both ways, even acceleration on a server that Auto would draw in software.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererChoiceTable,
    ::testing::Values(ChoiceCase{"XvfbIsSoftware", RendererMode::Auto, kXvfb, true},
                      ChoiceCase{"RemoteXIsSoftware", RendererMode::Auto, kRemoteXOnAGpuMachine, true},
                      ChoiceCase{"Dri3DesktopIsAccelerated", RendererMode::Auto, kDesktopDri3, false},
                      ChoiceCase{"Dri2DesktopIsAccelerated", RendererMode::Auto, kDesktopDri2, false},
                      ChoiceCase{"NvidiaDesktopIsAccelerated", RendererMode::Auto, kDesktopNvidia, false},
                      ChoiceCase{"NoRenderNodeIsSoftware", RendererMode::Auto, kXWithoutRenderNode, true},
                      ChoiceCase{"UnaskedServerFollowsTheRenderNode", RendererMode::Auto, kXUnasked, false},
                      ChoiceCase{"WaylandWithGpuIsAccelerated", RendererMode::Auto, kWaylandGpu, false},
                      ChoiceCase{"WaylandWithoutGpuIsSoftware", RendererMode::Auto, kWaylandNoGpu, true},
                      ChoiceCase{"DummyDriverIsSoftware", RendererMode::Auto, kDummy, true},
                      ChoiceCase{"MacIsAccelerated", RendererMode::Auto, kMac, false},
                      ChoiceCase{"AndroidIsAccelerated", RendererMode::Auto, kAndroid, false},
                      ChoiceCase{"AskedAcceleratedOnXvfb", RendererMode::Accelerated, kXvfb, false},
                      ChoiceCase{"AskedSoftwareOnADesktop", RendererMode::Software, kDesktopDri3, true},
                      ChoiceCase{"AskedSoftwareOnAMac", RendererMode::Software, kMac, true}),
    [](const auto& info) { return info.param.name; });

// Pins the exact text. kXvfb lacks a render node as well, so this also fixes which of the two
// causes is reported.
TEST(RendererChoice, TheLogSaysWhyXvfbDrawsInSoftware) {
    EXPECT_EQ(RendererChoice::Decide(RendererMode::Auto, kXvfb).reason, "the X server has no direct rendering");
}

TEST(RendererChoice, ReadsItsOwnNamesOnly) {
    for (RendererMode m : {RendererMode::Auto, RendererMode::Accelerated, RendererMode::Software}) {
        // Starts from a value other than m, so a Parse that returned true without writing its
        // result would fail.
        RendererMode read = m == RendererMode::Auto ? RendererMode::Software : RendererMode::Auto;
        EXPECT_TRUE(RendererChoice::Parse(RendererChoice::Name(m), read));
        EXPECT_EQ(read, m);
    }
    // Parse must leave its output alone when it refuses a name, so callers can pass in a default.
    // "Software" among the bad names shows that case matters.
    RendererMode untouched = RendererMode::Software;
    for (const char* bad : {"", "gpu", "Software", "opengl"}) EXPECT_FALSE(RendererChoice::Parse(bad, untouched));
    EXPECT_EQ(untouched, RendererMode::Software);
}

TEST(GraphicsProbe, FindsARenderNodeByItsName) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // string holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "tuvo-dri-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dri = pattern;
    EXPECT_FALSE(GraphicsProbe::HasRenderNode((dri / "missing").string())) << "a missing folder";
    // The temporary stream closes at the end of the statement, so the file exists before the next
    // check. An ordinary file will do, because a node is recognised by its name.
    std::ofstream(dri / "card0").put('x');
    EXPECT_FALSE(GraphicsProbe::HasRenderNode(dri.string())) << "a display node only";
    std::ofstream(dri / "renderD128").put('x');
    EXPECT_TRUE(GraphicsProbe::HasRenderNode(dri.string()));
    // The checks above are not fatal, so the folder is removed even when one of them fails.
    fs::remove_all(dri);
}

}  // namespace
