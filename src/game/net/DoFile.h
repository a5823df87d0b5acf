#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace nv {

enum class CFileState;
struct ResCFileInfo;

enum class FileTransfState {
    NotGetInfo,     // nothing is known of the cloud copy yet
    GetInfoDone,    // it is known, and the local save is intact
    CanUp,          // the last comparison or upload ended well
    Uping,          // an upload is running
    UpingStrongly,  // an upload that replaces the cloud copy whatever it holds
    Err,            // the last upload failed
    NotSameIMEI,    // the cloud copy belongs to another device
};

// How the upload of the main part ended. Everything above OK is a failure.
enum class UpState { OK = 1, NotGetInfo, NetBusy, NetErr, UpErr, UpConlict, NotSameIMEI };

// Decides when the save goes to the cloud: not before the server has said what it holds, not from a device
// that it does not accept, and one upload at a time, with at most one more waiting.
class DoFile {
public:
    static inline bool IsDeviceAllowUp = false;
    // Start-up and each press of the sync button allow one conflict dialog.
    static inline bool IsCanShowConflictUI = false;

    static FileTransfState TransState() { return transfState; }
    // Uping and UpingStrongly upload all parts.
    static void SetTransState(FileTransfState value);
    // Keeps this device's save over the cloud copy: it goes up whatever the copy holds, and every later
    // upload does so too until one has reached the cloud, at a later start too.
    static void UseLocalStrongly();
    // The choice of this device's save over the cloud copy known now, kept in the device's preferences, which
    // the disk writer takes in order with what follows, until an upload has taken it to the cloud. A later
    // start that finds that very copy in the cloud uploads over it; one that finds another compares as ever.
    static void NoteKeptChoice();
    // Once a cloud copy has been taken instead.
    static void ForgetKeptChoice();

    // The callback gets exactly one outcome, and OK never within this call.
    static void UploadMainFile(FileTransfState transf, Callback<UpState> callback);
    // Releases the waiting circle, then runs `actUpOk` or tells the player what went wrong.
    static void UpCallBack(UpState up, const Action& actUpOk = {});

    // Compares an intact local save with the cloud copy, and uploads it or reports a conflict.
    static void FirstCompare();

private:
    static bool IsUploading();
    static void AskForInfoAgain();
    static void OnFullUploadEnded(CFileState result, bool strongly);
    static void RetryLater();
    static Routine Retry(float seconds);
    static void OnMainUploadEnded(CFileState result, const Callback<UpState>& callback);
    static void SendQueuedUpload();
    static void CompareSaveData();
    static bool KeptChoiceHolds(const ResCFileInfo& cloud);
    static void CompareAfterDamage(const ResCFileInfo& cloud);
    static void _ShowConflictUI();

    static inline FileTransfState transfState = FileTransfState::NotGetInfo;
    static inline bool bWaitQueue = false;
    static inline bool s_bOwesChoice = false;  // this device's copy was kept, and has not reached the cloud
    static inline std::optional<RoutineHandle> s_retry;  // while an upload that came to nothing waits
    static inline float s_fRetryDelay = 0;
};

}  // namespace nv
