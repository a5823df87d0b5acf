/*
 * Finds scene nodes by name, looks numbers up in tables, draws fish by rarity, and prepares files
 * and folders. The node helpers build on one search that gives an empty Ref for a miss, which the
 * callers pass on or test. CopyFolder is made of the smaller file helpers, and their exceptions
 * pass through it to the caller.
 */
#include "game/foundation/TCommonFunc.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/WexoUtil.h"

namespace nv::TCommonFunc {
namespace {

namespace fs = std::filesystem;

// Merging and splitting must agree on this. The split is at its first occurrence, so the date must
// not contain it, while the content may.
constexpr std::string_view kDigestSeparator = "__";

int DrawRarity() {
    const int roll = Random::Range(0, 100);
    // If the rolls fall evenly, rarity 1 comes up in 35% of draws, 2 in 45%, 3 in 15% and 4 in 5%:
    // the upper bound of Range is exclusive, so each band gives its lowest rarity or the next.
    const int lowest = roll < 70 ? 1 : roll < 90 ? 2 : 3;
    return Random::Range(lowest, lowest + 2);
}

std::string ItemOrLast(const std::vector<std::string>& items, int index) {
    return items.empty() ? "" : items[std::min<size_t>(index, items.size() - 1)];
}

// The list is complete before it is returned, so a caller may delete files while walking it. A
// missing folder throws.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

}  // namespace

Ref<Node> FindChildInObject(Ref<Node> parent, std::string_view name) {
    if (!parent) return nullptr;
    // The subtree includes the parent itself. Each node serves as a base for the whole name, so in
    // "a/b" b must be directly below a, though a may lie at any depth.
    for (const Node* node : parent->Subtree(Search::All)) {
        if (const Ref<Node> found = node->Find(name)) return found;
    }
    return nullptr;
}

Ref<Node> FindChildInObject(Ref<Node> parent, std::string_view strLabelName, bool /*bArray*/) {
    Ref<Node> found = parent;
    // A missed step gives an empty Ref, which the remaining steps hand on. Only the first match of
    // a step is followed; other nodes of that name are not tried.
    for (const std::string& step : Split(strLabelName, '/')) found = FindChildInObject(found, step);
    return found;
}

bool GetChildTransform(Ref<Node> tmIn, std::string_view strObjName, Ref<Node>& tmOut) {
    tmOut = FindChildInObject(tmIn, strObjName);
    return static_cast<bool>(tmOut);
}

void SetLabelText(Ref<Node> parent, std::string_view strLabelName, std::string_view strText, bool bLocal) {
    const Ref<Node> node = FindChildInObject(parent, strLabelName, true);
    if (node) WexoUtil::SetText(node->GetComponent<Label>(), strText, bLocal);
}

void EnableButton(Ref<Sprite> objSprite, bool bEnable) {
    objSprite->SetSprite(bEnable ? "btnBgBlue" : "btnBgGray");
}

void SetGameOjbectPosY(Ref<Node> obj, float y) {
    obj->SetLocalY(y);
}

int BinarySearch(int nKey, std::span<const int> nums) {
    const int last = std::max(static_cast<int>(nums.size()) - 1, 0);
    // A walk from the front that compares neither the first nor the last threshold. In {0, 10, 20,
    // 30}, 10 gives 1, 11 gives 2 and 99 gives 3; an empty or one-item table gives 0.
    for (int i = 1; i < last; ++i) {
        if (nKey <= nums[i]) return i;
    }
    return last;
}

int GetNumInRange(float fNum, std::span<const float> fDataArr) {
    for (int i = 0; i < std::ssize(fDataArr); ++i) {
        if (fNum <= fDataArr[i]) return i;
        // The rest is measured from the start of the next width. With {10, 20, 5}, 25 leaves 15,
        // which fits in 20 and gives 1; exactly 10 still gives 0.
        fNum -= fDataArr[i];
    }
    return -1;
}

std::array<std::string, 3> GiveRandomFishArr(std::vector<std::string>& listFishId,
                                             std::span<const int> arrRare) {
    const int rarity = DrawRarity();
    const int neighbourRarity = rarity == 1 ? 2 : rarity - 1;
    std::vector<std::string> drawn;
    std::vector<std::string> neighbours;
    // The two lists are paired by index, and the surplus of the longer one is ignored.
    for (size_t i = 0; i < std::min(listFishId.size(), arrRare.size()); ++i) {
        if (arrRare[i] == rarity) drawn.push_back(std::exchange(listFishId[i], {}));
        if (arrRare[i] == neighbourRarity) neighbours.push_back(std::exchange(listFishId[i], {}));
    }
    const int count = static_cast<int>(drawn.size());
    return {ItemOrLast(neighbours, 0), ItemOrLast(neighbours, Random::Range(1, count)),
            ItemOrLast(drawn, Random::Range(0, count))};
}

std::string GetPacketName(std::string_view strChannel, std::string_view strVersion) {
    return Format("Fishing{0}{1}.apk", strChannel, strVersion);
}

std::string MergeMD5FileContent(std::string_view strDate, std::string_view strContent) {
    return Format("{0}{1}{2}", strDate, kDigestSeparator, strContent);
}

void SplitMD5FileContent(std::string_view strMerge, std::string& strDate, std::string& strContent) {
    const size_t at = strMerge.find(kDigestSeparator);
    const bool hasDate = at != std::string_view::npos;
    // Written before the content is cut out, so strMerge must not be a view of strDate.
    strDate = hasDate ? strMerge.substr(0, at) : "";
    strContent = hasDate ? strMerge.substr(at + kDigestSeparator.size()) : strMerge;
}

void DeleteFolder(const fs::path& strFolder) {
    // A plain file of this name is left alone; remove_all would delete it.
    if (fs::is_directory(strFolder)) fs::remove_all(strFolder);
}

void CheckFolderExist(const fs::path& strFolder) {
    fs::create_directories(strFolder);
}

void CheckFileExist(const fs::path& strFile) {
    if (fs::is_regular_file(strFile)) {
        // When the file exists its folder does too, so one of the two steps is enough. A bare file
        // name has no parent path and needs no folder.
        fs::remove(strFile);
    } else if (strFile.has_parent_path()) {
        CheckFolderExist(strFile.parent_path());
    }
}

// The old file is replaced only by a whole copy, so a missing source or a full disk loses nothing.
void CopyFile(const fs::path& strSrcFile, const fs::path& strDestFile) {
    Log::Info("{}_CopyTo_{}", strSrcFile.string(), strDestFile.string());
    const std::optional<std::string> bytes = Files::Read(strSrcFile);
    if (!bytes || !Files::WriteAtomic(strDestFile, *bytes)) {
        throw fs::filesystem_error("cannot copy", strSrcFile, strDestFile,
                                   std::make_error_code(std::errc::io_error));
    }
}

void CopyFolder(const fs::path& strSrcFolder, const fs::path& strDestFolder) {
    // Listed before the destination is touched, so a missing source throws with nothing changed.
    const std::vector<fs::path> sources = FilesIn(strSrcFolder);
    CheckFolderExist(strDestFolder);
    for (const fs::path& source : sources) CopyFile(source, strDestFolder / source.filename());
    // Surplus files go only after every copy has succeeded. From a, b in the source and b, c in
    // the destination, this removes c.
    for (const fs::path& file : FilesIn(strDestFolder)) {
        if (!fs::is_regular_file(strSrcFolder / file.filename())) fs::remove(file);
    }
}

}  // namespace nv::TCommonFunc
