#include "builtinports.h"

#include "filestore.h"
#include "functionfileport.h"
#include "presetstore.h"

namespace devemu {
namespace internal {

// One line per port; a new stream port (presets, captures) adds its own line.
std::vector<std::shared_ptr<RegisterPort>> builtinPorts()
{
    return {
        std::make_shared<FileStore>(),
        std::make_shared<FunctionFilePort>(),
        std::make_shared<PresetStore>(),
        std::make_shared<SceneStore>(),
    };
}

} // namespace internal
} // namespace devemu
