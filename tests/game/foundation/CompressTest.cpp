/*
 * Checks that packed text survives the round trip, that bad input is turned down, and that an
 * archive is unpacked only inside the folder given. MakeZip builds small encrypted archives for
 * this.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include "engine/io/Compression.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "game/foundation/Compress.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// Every file holds the seven bytes "picture".
std::string MakeZip(std::initializer_list<const char*> names, const char* password) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "test.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const char* name : names) {
        const zip_int64_t index = zip_file_add(zip, name, zip_source_buffer(zip, "picture", 7, 0), 0);
        zip_file_set_encryption(zip, index, ZIP_EM_TRAD_PKWARE, password);
    }
    // libzip writes the archive only on closing, so the file can't be read any earlier.
    zip_close(zip);
    return Files::Read(file).value();
}

TEST(Compress, GivesTheTextBackOrNothing) {
    const std::string packed = Compress::CompressStrToByte("钓鱼 fishing");
    EXPECT_EQ(Compress::Decompress(packed), "钓鱼 fishing");
    EXPECT_EQ(Compress::Decompress(Base64Encode(packed), true), "钓鱼 fishing");
    EXPECT_EQ(Compress::Decompress("not gzip"), "");
    EXPECT_EQ(Compress::Decompress("not*base64", true), "");
}

TEST(Compress, UnpacksAnArchiveOnlyBelowItsFolder) {
    const TemporaryFolder outside;
    const auto folder = outside.Path() / "board";
    const std::string absolute = outside.Path() / "absolute";
    // Three names point outside the folder, two by climbing and one by an absolute path; the last
    // shows that a backslash separates folders.
    const std::string zip = MakeZip({"../up", "d\\..\\..\\back", absolute.c_str(), "d\\x.png"}, "secret");

    EXPECT_FALSE(ZipCompression::SaveZip(folder, zip, "wrong"));
    // A zip keeps its directory at the end, so the first 40 bytes can't be opened.
    EXPECT_FALSE(ZipCompression::SaveZip(folder, zip.substr(0, 40), "secret"));
    EXPECT_FALSE(ZipCompression::SaveZip(folder, ""));
    // Four entries of seven bytes make 28, over the limit of 20, though no single entry is.
    EXPECT_THROW(ReadZip(zip, "secret", [](const ZipEntry&) {}, 20), CompressionError);

    // Entries that would land outside are skipped without making the call fail.
    EXPECT_TRUE(ZipCompression::SaveZip(folder, zip, "secret"));
    EXPECT_EQ(Files::Read(folder / "d/x.png"), "picture");
    for (const char* name : {"up", "back", "absolute"})
        EXPECT_FALSE(Files::Exists(outside.Path() / name)) << name;
}

}  // namespace
}  // namespace nv
