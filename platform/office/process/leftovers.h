// What a killed program leaves of its offices: its run folder under the temporary folder (the profiles) and
// the pipe sockets. Their names carry the owning process's id and start time, so that the leftovers of a
// process that has ended are told from those of a running one, also once its id belongs to another process.
#pragma once

#include <string>

namespace rc {

// This process as its run folder and pipe names record it: "<pid>.<start time>".
std::string OwnerTag();
// The same of another running process; "" when no process has that id.
std::string OwnerTagOf(int pid);

// The temporary folder that run folders are made in ($TMPDIR, else /tmp).
std::string TemporaryFolder();

// The prefix of a run folder's name, before its owner tag.
inline constexpr const char* kRunFolderPrefix = "rowcaster-office-";
// The prefix of our pipes' names, before the owner tag.
inline constexpr const char* kPipePrefix = "rowcaster-";

// The socket file of the office pipe of that name.
std::string PipeFile(const std::string& name);

// The office's own single-instance pipe of a profile folder (named after the MD5 of the profile's URL).
std::string InstancePipeFile(const std::string& profileDir);

// Removes the run folders (with the single-instance pipes of their profiles) and the pipes whose owning
// process has ended; those of running processes, and names of any other form, are left alone.
void RemoveLeftoversOfEndedRuns();

}  // namespace rc
