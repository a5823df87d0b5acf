/*
 * Loads test flags from a JSON text file when the component is created, then refreshes the test
 * fish id and the session fish's state every frame. The flags are static, so other code can read
 * them without an instance, and they keep their defaults where the file says nothing. A second
 * component turns comma-separated text into a list of fish ids at its start; its static queries go
 * through the instance and do nothing or answer false without one.
 */
#include "game/devtools/TestSwitch.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "game/devtools/TestFishingData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/foundation/JSONObject.h"
#include "game/foundation/tables/FishManager.h"
#include "game/foundation/tables/GameData.h"

namespace nv {
namespace {

// A key that is present decides the flag by itself: 1 gives true, 0 or 2 give false. The fallback
// counts only when the key is missing.
bool IsOne(const JSONObject& json, std::string_view key, bool fallback) {
    const JSONObject* field = json.GetField(key);
    return field ? field->i() == 1 : fallback;
}

}  // namespace

NV_COMPONENT(TestSwitch);
NV_COMPONENT(TryFishOnBeta);

Ref<TestSwitch> TestSwitch::Instance() {
    if (_instance) return _instance;
    const Ref<Node> object = Node::Create("TestObject");
    return object->AddComponent<TestSwitch>();
}

std::filesystem::path TestSwitch::SettingsFile() {
    return Files::DataDirectory() / "TempFiles" / "TestFiles" / "TestSwitch.txt";
}

void TestSwitch::OnCreate() {
    _instance = this;
    // The file has to be read before the flag is tested. bTestFishing starts as true, so without a
    // file the simulation is still added.
    ReadFile();
    if (bTestFishing) {
        GetNode().AddComponent<TestFishingData>();
        TestFishingData::m_fCastFactor = m_fCastFactor;
    }
}

void TestSwitch::ReadFile() {
    const std::optional<std::string> text = Files::Read(SettingsFile());
    if (!text) return;
    try {
        const JSONObject json(*text);
        bTestOn = IsOne(json, "bTestOn", bTestOn);
        bTestFishID = IsOne(json, "bTestFishID", bTestFishID);
        bTestSuccessFishing = IsOne(json, "bTestSuccessFishing", bTestSuccessFishing);
        bTestFishing = IsOne(json, "bTestFishing", bTestFishing);
        // Only the first entry of the list is used; a missing or empty list leaves the factor as
        // it was.
        if (const JSONObject* cast = json.GetField("Cast"); cast && !cast->list().empty()) {
            m_fCastFactor = (*cast)[0]["fFactor"].f();
        }
    } catch (const JsonError& error) {
        Log::Warning("TestSwitch.txt cannot be read: {}", error.what());
    }
}

void TestSwitch::OnUpdate() {
    UpdateFishID();
    // Without a fish the last state seen stays in the field.
    if (const Ref<FishCtrl> fish = InGameCoreCtrl::Instance().m_ElementCtrl_Fish)
        m_eFishState = fish->m_eFishState;
}

void TestSwitch::UpdateFishID() {
    if (GameData::ListFish.empty()) return;
    const std::vector<std::string> fishes = FishManager::Instance().GetFishList();
    // An index outside the list keeps the previous id: with five fishes, FishIdx 5 changes
    // nothing.
    if (FishIdx >= 0 && FishIdx < std::ssize(fishes)) m_strFishID = fishes[FishIdx];
}

void TestSwitch::WriteAssertFile(const std::string& strContent) {
    try {
        const std::filesystem::path file =
            Files::DataDirectory() / "TempFiles" / "TestFiles" / "FishingData.txt";
        // An output stream creates the file but not its folders, so they must exist first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::app) << strContent << '\n';
    } catch (const std::exception&) {
    }
}

// A part of blanks adds an empty id; two commas in a row add nothing.
void TryFishOnBeta::SetFishText(const std::string& text) {
    // Clearing first makes a second call replace the list instead of extending it.
    _listFishAlready.clear();
    for (const std::string& part : Split(text, ',')) {
        if (!part.empty()) _listFishAlready.push_back(Trim(part));
    }
}

bool TryFishOnBeta::IsAreadyFish(const std::string& fishId) {
    return _instance && std::ranges::count(_instance->_listFishAlready, fishId) > 0;
}

void TryFishOnBeta::To_String() {
    if (!_instance) return;
    for (const std::string& id : _instance->_listFishAlready) Log::Info("{}", id);
}

}  // namespace nv
