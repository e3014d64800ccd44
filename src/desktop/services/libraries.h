#pragma once

// The services that are thin layers over a library. None needs a window or an installed host.

#include <filesystem>
#include <memory>

#include "host/database.h"
#include "host/digest.h"
#include "host/image_codec.h"
#include "host/regex.h"

namespace morvo::desktop {

std::unique_ptr<host::Digest> MakeDigest();
std::unique_ptr<host::ImageCodec> MakeImageCodec();
std::unique_ptr<host::RegexEngine> MakeRegexEngine();
std::unique_ptr<host::Database> MakeDatabase(std::filesystem::path file);

}  // namespace morvo::desktop
