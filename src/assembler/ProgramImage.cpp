/*
 * Builds program image files: the 13-byte preamble, a word-wise checksum of the image bytes, the
 * file with the checksum's digits written into the preamble, and a disk write through a temporary
 * file.
 */
#include "assembler/ProgramImage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace qmx {

std::string ProgramImage::PgmPreamble() {
  std::string p = "&&" + std::string(10, ' ');
  p.push_back('\0');
  return p;
}

std::string ProgramImage::PreambleFor(ProjectType type) {
  return type == ProjectType::Qmx707 ? std::string() : PgmPreamble();
}

int32_t ProgramImage::Checksum(std::string_view bytes) {
  uint32_t sum = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    uint32_t b = static_cast<unsigned char>(bytes[i]);
    // Even offsets add a byte as a word's low half and odd offsets as its high half, so bytes 01
    // 02 give 1 + 2*256 = 513.
    sum += (i % 2 == 0) ? b : b * 256u;
  }
  return static_cast<int32_t>(sum);
}

std::string ProgramImage::WithChecksum(std::string bytes, int32_t checksum) {
  std::string digits = std::to_string(checksum);
  if (bytes.size() < 2 + digits.size()) bytes.resize(2 + digits.size(), ' ');
  // A checksum of 513 fills offsets 2 to 4 and leaves seven blanks, and a negative checksum also
  // writes its minus sign.
  bytes.replace(2, digits.size(), digits);
  bytes += "\r\n";
  return bytes;
}

bool ProgramImage::WriteFile(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is checked after close so that a failed flush also counts, and the partial
    // temporary file is then removed.
    if (!out) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

}  // namespace qmx
