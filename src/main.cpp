#include "core/GameSession.h"
#include "engine/app/Runner.h"
#include "scenes/SceneBuilders.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

// The game has no command line of its own: every option belongs to the engine's runner.
int main(int argc, char** argv) {
    Engine::RunnerOptions defaults;
    defaults.company = GameIdentity::kCompanyName;
    defaults.product = GameIdentity::kProductName;
    defaults.productVersion = TUVO_VERSION;
    defaults.appId = GameIdentity::kAndroidIdentifier;
    defaults.runStates = TuvoCore::GameSession::AddTo;
    return Engine::Runner::Run(argc, argv, SceneBuilders::Scenes(), defaults);
}
