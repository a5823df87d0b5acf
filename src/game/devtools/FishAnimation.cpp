/*
 * Turns text files of single-number curves into animation clips on a fish's node, and drives the
 * scene that tries them. AddFishAnimation stores the fish and reads one file for each clip;
 * ReadAnimateToFile parses it into keys by bone path and number index, merges these into whole
 * transform curves and adds the clip. TestAnimate::Read starts that path once OnStart has set the
 * write fish, whose presence makes loading a model unneeded. The clips themselves go onto the read
 * fish.
 */
#include "game/devtools/FishAnimation.h"

#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ClipProperty.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DevGui.h"
#include "game/fishing/CreateFish.h"

namespace nv {
namespace {

// Each index is one number of a transform; the clip wants whole positions, rotations and scales, so the
// numbers of one bone's transform part become one curve, sampled at every key time of any of them.
struct Part {
    const char* property;
    int first;  // the index of its first number
    int count;
};
// The ranges follow the order of kProperties and must change with it. Index 5, for example, lies
// in position (4 to 6) as its second number, y.
constexpr std::array<Part, 3> kParts{{{"quaternion", 0, 4}, {"position", 4, 3}, {"scale", 7, 3}}};

using Keys = std::vector<std::pair<float, float>>;

// Interpolates linearly between the two keys around the time and holds the end values outside
// them. Keys (0, 0) and (1, 10) give 2.5 at 0.25. The keys must be in time order and not empty,
// since front() is read at once.
float ValueAt(const Keys& keys, float time) {
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            return t1 == t0 ? v1 : v0 + (v1 - v0) * (time - t0) / (t1 - t0);
        }
    }
    return keys.back().second;
}

// The bone's present transform part, which fills in for numbers that the file leaves out.
// Positions and scales are padded with a fourth number, 0.
Vec4 RestValue(const Node& bone, const Part& part) {
    if (part.first == 0) {
        const Quat q = bone.LocalRotation();
        return {q.x, q.y, q.z, q.w};
    }
    return part.first == 4 ? Vec4(bone.LocalPosition(), 0) : Vec4(bone.LocalScale(), 0);
}

}  // namespace

NV_COMPONENT(TestAnimate);
NV_COMPONENT(EnableFishAnimate);

std::filesystem::path FishAnimation::GetFileFolderPath(const std::string& strFishID) {
    return Files::DataDirectory() / "TempFiles" / "FishAnimation" / strFishID;
}

std::filesystem::path FishAnimation::GetFilePath(const std::string& strFishID,
                                                 const std::string& strAnimateName) {
    return GetFileFolderPath(strFishID) / (strAnimateName + ".txt");
}

// A header line skips its first field: "N,3,Root/Tail" gives "3" and "Root/Tail". A key line
// starts at the first: "0.5,1.2" gives "0.5" and "1.2". Missing fields come back empty.
void FishAnimation::GetString(const std::string& strLine, bool bParent, std::string& strProperty,
                              std::string& strPath) {
    const std::vector<std::string> fields = Split(strLine, ',');
    const size_t property = bParent ? 1 : 0;
    strProperty = fields.size() > property ? Trim(fields[property]) : std::string();
    strPath = fields.size() > property + 1 ? Trim(fields[property + 1]) : std::string();
}

std::string FishAnimation::GetCryptProperty(const std::string& strContent, bool bExact) {
    if (bExact) {
        for (size_t i = 0; i < kProperties.size(); ++i) {
            if (kProperties[i] == strContent) return std::to_string(i);
        }
        return {};
    }
    const std::optional<int> index = ParseInt(strContent);
    // Text that is no integer, or an index outside 0 to 9, throws; ReadAnimateToFile catches this
    // and ends its reading there.
    if (!index || *index < 0 || *index >= std::ssize(kProperties))
        throw std::out_of_range("no property " + strContent);
    return kProperties[*index];
}

// Renames the node and everything below it, parents first, and records each former name for
// GetCryptPath. The number is the size of the map so far: when the read fish is the root and takes
// the fish's ID as the first entry, its first child becomes Bone_1.
void FishAnimation::ChangeBoneName(Node& tran) {
    const std::string former = tran.Name();
    const std::string renamed = m_objReadFish && &tran == m_objReadFish.Get()
                                    ? m_strFishID
                                    : "Bone_" + std::to_string(m_DicBoneName.size());
    tran.SetName(renamed);
    m_DicBoneName.emplace(former, renamed);
    for (const Ref<Node>& child : tran.Children()) ChangeBoneName(*child);
}

// Translates a path by the names that ChangeBoneName recorded and drops the parts it does not
// know. With Root as Bone_1 and Tail as Bone_2, "Root/x/Tail" becomes "Bone_1/Bone_2". A path with
// no known part comes back unchanged.
std::string FishAnimation::GetCryptPath(const std::string& strPath) const {
    std::vector<std::string> kept;
    for (const std::string& part : Split(strPath, '/')) {
        if (const auto found = m_DicBoneName.find(part); found != m_DicBoneName.end())
            kept.push_back(found->second);
    }
    if (kept.empty()) return strPath;
    std::string joined;
    for (const std::string& part : kept) joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

void FishAnimation::AddFishAnimation(const std::string& strID, Ref<Node> objReadFish,
                                     Callback<Ref<Node>> CallBack) {
    m_DicBoneName.clear();
    m_strFishID = strID;
    m_objReadFish = std::move(objReadFish);
    // With a write fish at hand the clips are read at once and the callback is not called.
    // Otherwise the model is kept, handed over, and only then are the clips read.
    if (m_objWriteFish) return AddFishAnimation();
    CreateFish::LoadFish(strID, FishShaderMode::normal, [this, CallBack](Ref<Node> model) {
        m_objWriteFish = model;
        CallBack(model);
        AddFishAnimation();
    });
}

void FishAnimation::AddFishAnimation() {
    // The file names and the clip names pair up by index, so index 3 reads ani_scamper into
    // "Scamp". The shorter list sets the count, which leaves ani_jump_high unread.
    for (size_t i = 0; i < AnimateName.size(); ++i) {
        ReadAnimateToFile(m_strFishID, AnimateName___[i], m_objReadFish, AnimateName[i]);
    }
}

bool FishAnimation::ReadAnimateToFile(const std::string& strFishID, const std::string& strAnimateName,
                                      Ref<Node> objFish, const std::string& strAnimateNewName) {
    // Without a fish or its folder nothing is changed. A missing file in an existing folder passes
    // this test and gives a clip without curves.
    if (!objFish || !std::filesystem::is_directory(GetFileFolderPath(strFishID))) return false;
    // The bone paths start at the fish, so the clips play on the fish's own node, beside the model's clips
    // on its child.
    Ref<Animation> animation = objFish->GetComponent<Animation>();
    if (!animation) animation = objFish->AddComponent<Animation>();
    if (animation->HasClip(strAnimateName)) animation->RemoveClip(strAnimateName);

    // Numbers by bone path and index, as the file has them.
    std::map<std::string, std::map<int, Keys>> numbers;
    std::ifstream file(GetFilePath(strFishID, strAnimateName));
    std::string line;
    std::getline(file, line);
    try {
        // Each pass takes one header and its keys. The inner loop stops at the next header, which
        // the next pass uses, or at an empty line, which ends the whole reading.
        while (!line.empty() && line.find('N') != std::string::npos) {
            std::string index;
            std::string path;
            GetString(line, true, index, path);
            // Index to name and back yields the same number, but checks its range on the way.
            const int property = ToInt(GetCryptProperty(GetCryptProperty(index, false), true));
            Keys& keys = numbers[path][property];
            while (std::getline(file, line) && !line.empty() && line.find('N') == std::string::npos) {
                std::string time;
                std::string value;
                GetString(line, false, time, value);
                const std::optional<float> t = ParseFloat(time);
                const std::optional<float> v = ParseFloat(value);
                if (!t || !v) throw std::invalid_argument("not a number: " + line);
                keys.emplace_back(*t, *v);
            }
            // At the end of the file getline can leave the old text in place; a header on the last
            // line would then be read again without end.
            if (!file) line.clear();
        }
    } catch (const std::exception& error) {
        // Curves and keys read before the error are kept and still go into the clip below.
        Log::Warning("{}: {} stops the reading: {}", strFishID, strAnimateName, error.what());
    }

    auto clip = std::make_shared<AnimationClip>();
    clip->name = strAnimateNewName;
    for (const auto& [path, byIndex] : numbers) {
        const Ref<Node> bone = path.empty() ? objFish : objFish->Find(path);
        if (!bone) continue;
        for (const Part& part : kParts) {
            std::vector<float> times;
            for (int i = part.first; i < part.first + part.count; ++i) {
                if (const auto found = byIndex.find(i); found != byIndex.end())
                    for (const auto& key : found->second) times.push_back(key.first);
            }
            // A part that the file never mentions gets no curve.
            if (times.empty()) continue;
            std::ranges::sort(times);
            // The numbers may be keyed at different times, but a curve needs whole values. With x
            // keyed at 0 and 1 and y at 0.5, the curve gets keys at 0, 0.5 and 1.
            times.erase(std::unique(times.begin(), times.end()), times.end());
            ClipCurve curve;
            curve.path = path;
            curve.property = &ClipProperty::Get(part.property);
            const Vec4 rest = RestValue(*bone, part);
            for (const float time : times) {
                Vec4 value = rest;
                for (int i = 0; i < part.count; ++i) {
                    const auto found = byIndex.find(part.first + i);
                    // A header without keys leaves an empty list, which ValueAt must not get.
                    if (found != byIndex.end() && !found->second.empty())
                        value[i] = ValueAt(found->second, time);
                }
                curve.keys.push_back({.time = time, .value = value});
            }
            clip->AddCurve(std::move(curve));
        }
    }
    animation->AddClip(std::move(clip));
    return true;
}

void TestAnimate::OnStart() {
    // The selection must be 0 to 4, or at() throws std::out_of_range.
    m_objReadFish = Scene::Find(m_strFishIDArr.at(m_nCurSel));
    // The scene's own fish serves as the reference model: a test scene has no game tables to load one by.
    FishAnimation::Instance().SetWriteFish(m_objReadFish);
    DevGui::Button("JumpScene", {200, 0, 100, 100}, [] { Scene::Load("Boot"); });
    DevGui::Button("Read", {200, 200, 100, 100}, Bind(this, &TestAnimate::Read));
}

void TestAnimate::Read() {
    FishAnimation::Instance().AddFishAnimation(m_strFishIDArr.at(m_nCurSel), m_objReadFish);
}

// Shows the given fish at the origin and hides the others in m_DicFishObj. Its first child is
// raised by the selection, so selection 2 puts it at y = 2. The fish must not be null.
void TestAnimate::WriteAnimations(Ref<Node> objFish) {
    objFish->SetActive(true);
    objFish->SetLocalPosition(kZero);
    for (const auto& [id, fish] : m_DicFishObj) {
        if (fish && fish != objFish) fish->SetActive(false);
    }
    if (const auto children = objFish->Children(); !children.empty()) {
        children.front()->SetLocalPosition({0, static_cast<float>(m_nCurSel), 0});
    }
}

void EnableFishAnimate::OnStart() {
    if (!m_bInit) return;
    m_button = DevGui::Button("TestAniamte", {0, 0, 100, 40}, Bind(this, [this] {
                                  // Cleared before the scene changes, so a later start of this
                                  // component adds no button.
                                  m_bInit = false;
                                  if (m_button) m_button->Destroy();
                                  Scene::Load(m_strAniamteScene);
                              }));
}

}  // namespace nv
