#include "datafiles/FileBytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "datafiles/BufferedFile.h"
#include "fixtures/DataFileWriter.h"
#include "toolkit/Stop.h"

namespace {

std::string PatternBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

// Large enough to be mapped rather than read.
constexpr std::size_t kMappedSize = 4 * TBufferedFile::BlockSize;

// Small files are read and large ones mapped; either way the bytes are the file's.
TEST(FileBytesTest, HoldsTheWholeFile) {
    TempDataDir dir;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, TBufferedFile::BlockSize,
                                   TBufferedFile::BlockSize + 1, 3 * TBufferedFile::BlockSize + 17}) {
        const std::string bytes = PatternBytes(size);
        dir.Write("f.bin", bytes);
        TFileBytes file;
        ASSERT_TRUE(file.Open(dir.Path() + "f.bin")) << size;
        EXPECT_EQ(file.Bytes(), bytes) << size;
    }
}

TEST(FileBytesTest, MissingFileOrDirectoryDoesNotOpen) {
    TempDataDir dir;
    for (const std::string& path : {dir.Path() + "absent", dir.Path()})
        EXPECT_FALSE(TFileBytes().Open(path)) << path;
}

// A kernel that cannot bring the pages in at once leaves them to be brought in
// as they are touched, so the file stays mapped.
TEST(FileBytesTest, KeepsTheMappingWhenThePagesComeInAsTouched) {
    TempDataDir dir;
    const std::string bytes = PatternBytes(kMappedSize);
    dir.Write("f.bin", bytes);
    for (const int error : {0, EINVAL, ENOSYS}) {
        const char* mapped = nullptr;
        TFileBytes file([&](const char* start, std::size_t) {
            mapped = start;
            return error;
        });
        ASSERT_TRUE(file.Open(dir.Path() + "f.bin")) << error;
        EXPECT_EQ(file.Bytes().data(), mapped) << error;
        EXPECT_EQ(file.Bytes(), bytes) << error;
    }
}

// The file loses its second half once mapped, as a damaged disc loses a
// sector: the system's own failure to bring the pages in, and a failed read,
// both end the bytes where the file's data ends instead of at a page that
// would kill the program when touched.
TEST(FileBytesTest, PagesThatCannotComeInAreReadInstead) {
    TempDataDir dir;
    const std::string bytes = PatternBytes(kMappedSize);
    const std::string path = dir.Path() + "f.bin";
    const std::size_t kept = bytes.size() / 2;
    const std::vector<std::pair<std::string, TFileBytes::TFaultIn>> faultIns = {
        {"system", TFileBytes::FaultIn},
        {"read error", [](const char*, std::size_t) { return EIO; }},
    };
    for (const auto& [name, faultIn] : faultIns) {
        dir.Write("f.bin", bytes);
        int error = 0;
        TFileBytes file([&, &bringIn = faultIn](const char* start, std::size_t size) {
            std::filesystem::resize_file(path, kept);
            return error = bringIn(start, size);
        });
        ASSERT_TRUE(file.Open(path)) << name;
        if (error == EINVAL) GTEST_SKIP() << "this kernel cannot bring a mapping's pages in at once";
        ASSERT_EQ(file.Bytes().size(), kept) << name;
        EXPECT_EQ(file.Bytes(), std::string_view(bytes).substr(0, kept)) << name;
    }
}

// A stop asked for while a large file comes in, as when the window closes
// during the index read from a slow disc, is met at the next block: of an
// 8 MB file one block is brought in, not the whole file.
TEST(FileBytesTest, AStopIsMetAtTheNextBlock) {
    TempDataDir dir;
    dir.Write("f.bin", PatternBytes(8 << 20));
    std::stop_source stop;
    std::vector<std::size_t> blocks;
    TFileBytes file([&](const char*, std::size_t size) {
        blocks.push_back(size);
        stop.request_stop();
        return 0;
    });
    EXPECT_THROW(file.Open(dir.Path() + "f.bin", stop.get_token()), EStopped);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_LT(blocks[0], std::size_t{8} << 20);
    EXPECT_TRUE(file.Bytes().empty());
}

}  // namespace
