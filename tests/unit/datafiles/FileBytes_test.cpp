#include "datafiles/FileBytes.h"

#include <gtest/gtest.h>

#include "datafiles/BufferedFile.h"
#include "fixtures/DataFileWriter.h"

namespace {

// Small files are read and large ones mapped; either way the bytes are the file's.
TEST(FileBytesTest, HoldsTheWholeFile) {
    TempDataDir dir;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, TBufferedFile::BlockSize,
                                   TBufferedFile::BlockSize + 1, 3 * TBufferedFile::BlockSize + 17}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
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

}  // namespace
