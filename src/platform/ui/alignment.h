#pragma once

namespace kvelbor::platform {

// Horizontal alignment of a caption or text.
enum class Alignment { Left, Right, Center };

}  // namespace kvelbor::platform
