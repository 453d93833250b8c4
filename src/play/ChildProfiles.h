// The children whose games and recordings the program keeps apart. A child is a name and a folder
// of its own under <user folder>/dzieci, holding its statistics file, its recordings and its game
// settings. The folder's name is made from the name (plain lower-case letters and a number) and
// the name itself is kept in the folder, so no name ever becomes a path as it is. Before the first
// child is added the program keeps using the user folder's own files, as older versions did.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kChildrenFolder = "dzieci";
inline constexpr const char* kChildNameFile = "imie.txt";
inline constexpr const char* kChildSettingsFile = "ustawienia.ini";
inline constexpr const char* kProgramSettingsFile = "mowiaki.ini";
inline constexpr int kMaxChildNameLength = 40;  // characters

struct ChildProfile {
    std::string Name;              // UTF-8, as the therapist typed it (trimmed)
    std::filesystem::path Folder;  // the child's own folder
};

// The name without the spaces around it.
std::string TidyChildName(const std::string& name);
// Empty when the tidied name can be a child's name; otherwise the reason, in Polish.
std::string ChildNameProblem(const std::string& name);
// The readable part of a child's folder name: letters (Polish ones without their marks) and
// digits in lower case, other characters as single dashes; never empty and at most 24 characters.
std::string FolderStem(const std::string& name);

class ChildProfiles {
public:
    // userDir: the folder of the user's files (root/FileLocations.h).
    explicit ChildProfiles(std::filesystem::path userDir);

    const std::filesystem::path& UserDir() const { return userDir_; }
    std::filesystem::path ChildrenDir() const { return userDir_ / kChildrenFolder; }

    // Every child, ordered by name; a folder without a readable name is not a child.
    std::vector<ChildProfile> List() const;
    bool Empty() const { return List().empty(); }
    std::optional<ChildProfile> Find(const std::string& name) const;
    std::optional<ChildProfile> InFolder(const std::string& folderName) const;

    // Makes the child's folder; the child of that name when it exists already. nullopt with the
    // reason (in Polish) for a bad name or a folder that cannot be made.
    std::optional<ChildProfile> Add(const std::string& name, std::string* error);

    // The statistics file and the recordings made before there were children, when they hold
    // anything.
    bool HasEarlierFiles() const;
    // Moves them into the child's folder; nothing is moved over a file the child has already.
    bool TakeOverEarlierFiles(const ChildProfile& child, std::string* error);

    // A takeover of the earlier files by the first child is remembered until both moves are done,
    // so that a crash while the question is open, or between the moves, is taken up at the next
    // start: Asked while the question waits for its answer, Accepted once Tak was said.
    enum class Takeover { Asked, Accepted };
    struct PendingTakeover {
        Takeover step;
        ChildProfile child;
    };
    std::optional<PendingTakeover> PendingTakeoverOf() const;
    bool SetPendingTakeover(const ChildProfile& child, Takeover step);
    bool ClearPendingTakeover();

    // What the program remembers between runs: the child of the last run (the folder's name) and
    // the child-proof mode the therapist turned on for the next starts.
    std::optional<ChildProfile> LastChild() const;
    bool SetLastChild(const ChildProfile& child);
    bool KioskAtStart() const;
    bool SetKioskAtStart(bool on);

private:
    std::string ProgramSetting(const std::string& key) const;
    bool SetProgramSetting(const std::string& key, const std::string& value);

    std::filesystem::path userDir_;
};

// The folder that holds the statistics file and the recordings of a session: the child's own, or
// the user folder when no child is chosen.
std::filesystem::path SessionFilesDir(const std::filesystem::path& userDir, const std::optional<ChildProfile>& child);
