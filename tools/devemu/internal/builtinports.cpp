#include "builtinports.h"

#include "captureport.h"
#include "filestore.h"
#include "functionfileport.h"
#include "inputtimingport.h"
#include "osdport.h"
#include "presetstore.h"

namespace devemu {
namespace internal {

// One line per port; a new stream port (presets, captures) adds its own line.
std::vector<std::shared_ptr<RegisterPort>> builtinPorts()
{
    auto fileStore = std::make_shared<FileStore>();
    return {
        fileStore,
        std::make_shared<FunctionFilePort>(),
        std::make_shared<CapturePort>(fileStore),
        std::make_shared<OsdPort>(),
        std::make_shared<PresetStore>(),
        std::make_shared<SceneStore>(),
        std::make_shared<InputTimingPort>(),
        std::make_shared<InputQualityPort>(),
    };
}

} // namespace internal
} // namespace devemu
