// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// SHA-256 as FIPS 180-4 defines it (sections 5.1.1, 6.2), over a message held
// whole in memory. Written here, with no library, so that every build (the
// window, Windows, the browser's module) hashes a phrase the same way.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvex {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The digest of the bytes of `message`.
Sha256Digest Sha256(std::string_view message);

// The digest in lower-case hexadecimal, as sha256sum prints it.
std::string HexDigest(const Sha256Digest& digest);

} // namespace talvex
