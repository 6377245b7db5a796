// A file replaced through a temporary file beside it, as Save and numpl-cli --output do.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_size_limit.h"
#include "game/file_replacement.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own, gone after the test.
class FileReplacementTest : public ::testing::Test {
  protected:
    fs::path folder;

    void SetUp() override
    {
        // The process's number too: the same test of another build tree may run at the same time.
        folder = fs::path(::testing::TempDir()) /
                 (std::string("numpl_replacement_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                  "_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string put(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (folder / name).string();
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every name under the folder, its subfolders' too, so that a temporary file left
    // anywhere shows.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            found.push_back(entry.path().lexically_relative(folder).string());
        std::sort(found.begin(), found.end());
        return found;
    }
    static bool replace(const std::string& path, const std::string& bytes)
    {
        FileReplacement replacement;
        return beginReplacement(path, "test", replacement) && finishReplacement(replacement, bytes);
    }
};

struct stat statOf(const std::string& path)
{
    struct stat info = {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

TEST_F(FileReplacementTest, ANewFileHasTheModeThatOpenGives)
{
    const mode_t before = umask(027);
    const std::string path = (folder / "new.html").string();
    EXPECT_TRUE(replace(path, "text"));
    umask(before);
    EXPECT_EQ(contents(path), "text");
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
    EXPECT_EQ(names(), std::vector<std::string>{"new.html"});
}

TEST_F(FileReplacementTest, AFileReplacedKeepsItsMode)
{
    const std::string path = put("old.html", "old");
    ASSERT_EQ(chmod(path.c_str(), 0604), 0);
    const ino_t inode = statOf(path).st_ino;
    EXPECT_TRUE(replace(path, "new"));
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(statOf(path).st_mode & 07777, 0604u);
    EXPECT_NE(statOf(path).st_ino, inode);  // a file of its own, put in place whole
    EXPECT_EQ(names(), std::vector<std::string>{"old.html"});
}

TEST_F(FileReplacementTest, ASymbolicLinkKeepsPointingAtTheNewText)
{
    const std::string real = put("real/b.html", "old");
    const std::string link = (folder / "b.html").string();
    ASSERT_EQ(symlink("real/b.html", link.c_str()), 0);
    EXPECT_TRUE(replace(link, "new"));
    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    EXPECT_EQ(contents(real), "new");
    // The temporary file was made beside the file the link leads to, and is gone.
    EXPECT_EQ(names(), (std::vector<std::string>{"b.html", "real", "real/b.html"}));
}

TEST_F(FileReplacementTest, AFileOfSeveralHardLinksIsRewrittenInPlace)
{
    const std::string path = put("b.html", "old");
    const std::string other = (folder / "c.html").string();
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    const ino_t inode = statOf(path).st_ino;
    EXPECT_TRUE(replace(path, "new text"));
    EXPECT_EQ(contents(other), "new text");
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(names(), (std::vector<std::string>{"b.html", "c.html"}));
}

TEST_F(FileReplacementTest, TheTemporaryFileIsBesideTheTargetAndNamedForTheProgram)
{
    const std::string path = put("b.html", "old");
    FileReplacement replacement;
    ASSERT_TRUE(beginReplacement(path, "test", replacement));
    EXPECT_EQ(fs::path(replacement.temporary).parent_path(), folder);
    EXPECT_EQ(fs::path(replacement.temporary).filename().string().rfind(".test-", 0), 0u) << replacement.temporary;
    EXPECT_EQ(names().size(), 2u);
    // Left unwritten, nothing changes and the temporary file goes.
    discardReplacement(replacement);
    EXPECT_TRUE(replacement.temporary.empty());
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"b.html"});
}

// Each failure leaves what was there as it was and no file beside it.
TEST_F(FileReplacementTest, AFailureLeavesEverythingAsItWas)
{
    struct Case {
        const char* what;
        const char* path;     // under the folder
        rlim_t fileSizeLimit;  // for the writes
        int error;
    };
    const rlim_t kNoLimit = RLIM_INFINITY;
    for (const Case& c : {Case{"no folder", "no/b.html", kNoLimit, ENOENT},
                          Case{"a folder in its place", "dir", kNoLimit, EISDIR},
                          Case{"no byte written", "b.html", 0, EFBIG},
                          Case{"written in part", "b.html", 2, EFBIG}}) {
        fs::remove_all(folder);
        put("b.html", "old");
        fs::create_directories(folder / "dir");
        const std::vector<std::string> before = names();
        const std::string path = (folder / c.path).string();
        bool replaced = true;
        int error = 0;
        {
            const FileSizeLimit limit(c.fileSizeLimit);
            replaced = replace(path, "new text");
            error = errno;
        }
        EXPECT_FALSE(replaced) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(contents((folder / "b.html").string()), "old") << c.what;
        EXPECT_EQ(names(), before) << c.what;
    }
}

}  // namespace
