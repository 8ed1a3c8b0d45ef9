#include "vornask/core/file.h"

namespace vornask {

OFile::OFile(const OString& path, Mode mode)
    : sound_(mode == kRead ? file_.OpenForReading(path.Narrow()) : file_.Create(path.Narrow())) {}

}  // namespace vornask
