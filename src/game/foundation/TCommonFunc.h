// Shared helpers for finding nodes, searching tables of thresholds, and preparing files.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {
class Sprite;
}

namespace nv::TCommonFunc {

// ---- Nodes. The searches see inactive nodes too, and give an empty Ref for none and for an empty parent.

// A child's name or a path, below the parent or else below any of its descendants.
Ref<Node> FindChildInObject(Ref<Node> parent, std::string_view name);
// Each step of the path may lie anywhere below the one before. `bArray` only picks this form.
Ref<Node> FindChildInObject(Ref<Node> parent, std::string_view strLabelName, bool bArray);

template <class T>
Ref<T> FindChildInObject(Ref<Node> parent, bool bCheckSelf) {
    if (!parent) return nullptr;
    for (const Node* node : parent->Subtree(Search::All)) {
        const Ref<T> component = node->GetComponent<T>();
        if (component && (bCheckSelf || parent != node)) return component;
    }
    return nullptr;
}

bool GetChildTransform(Ref<Node> tmIn, std::string_view strObjName, Ref<Node>& tmOut);

// Does nothing when there is no such label. With `bLocal`, the text is a key.
void SetLabelText(Ref<Node> parent, std::string_view strLabelName, std::string_view strText, bool bLocal);
void EnableButton(Ref<Sprite> objSprite, bool bEnable);
void SetGameOjbectPosY(Ref<Node> obj, float y);

// ---- Tables

// The first index from 1 on whose threshold the key does not exceed, else the last.
int BinarySearch(int nKey, std::span<const int> nums);
// Which of these consecutive widths the number falls in; -1 beyond them all.
int GetNumInRange(float fNum, std::span<const float> fDataArr);
// Two fish of one rarity and one of the neighbouring, drawn rarity. Every fish of both is blanked in
// `listFishId`, and a pick with no fish to take is empty.
std::array<std::string, 3> GiveRandomFishArr(std::vector<std::string>& listFishId,
                                             std::span<const int> arrRare);

// ---- Files. These throw std::filesystem::filesystem_error.

std::string GetPacketName(std::string_view strChannel, std::string_view strVersion);
std::string MergeMD5FileContent(std::string_view strDate, std::string_view strContent);
// A text without the separator is all content.
void SplitMD5FileContent(std::string_view strMerge, std::string& strDate, std::string& strContent);

void DeleteFolder(const std::filesystem::path& strFolder);
void CheckFolderExist(const std::filesystem::path& strFolder);
// Makes way for writing this file: deletes it, or makes its folder.
void CheckFileExist(const std::filesystem::path& strFile);
void CopyFile(const std::filesystem::path& strSrcFile, const std::filesystem::path& strDestFile);
// Leaves the destination with exactly the source's files. Subfolders are not touched.
void CopyFolder(const std::filesystem::path& strSrcFolder, const std::filesystem::path& strDestFolder);

}  // namespace nv::TCommonFunc
