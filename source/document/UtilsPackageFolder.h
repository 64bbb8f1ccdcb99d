#pragma once
// Writes the files of a sample-icon package into a destination folder, and nowhere else.
// Every folder on the way below the destination is opened relative to the one above it
// without following a symbolic link, and the file itself is written beside its target under a
// temporary name and renamed over it at the end: a link at the target is replaced, never
// written through, and a file whose writing failed leaves nothing behind (an older file of
// that name stays as it was). No folder is created; a file in a sub-folder needs that folder.
#include "UtilsPackageReader.h"

#include <wx/string.h>

#include <string>
#include <vector>

class PackageFolderWriter final : public PackageSink {
public:
    PackageFolderWriter() = default;
    // An unfinished file is abandoned.
    ~PackageFolderWriter() override;
    PackageFolderWriter(const PackageFolderWriter&) = delete;
    PackageFolderWriter& operator=(const PackageFolderWriter&) = delete;

    // The destination must be an existing folder (it may be reached through links: the caller
    // chose it).
    bool open(const wxString& destination);

    // New files get the permissions 0666 less the process's file-creation mask.
    bool beginFile(const std::vector<std::string>& components) override;
    bool writeData(const void* data, size_t size) override;
    bool finishFile() override;
    void abandonFile() override;

private:
    void closeFile();
    void closeParent();

    int m_destination = -1;
    int m_parent = -1;  // the folder of the current file (m_destination itself, or opened below it)
    int m_file = -1;    // the temporary file
    std::string m_tempName;
    std::string m_targetName;
    bool m_failed = false;
};
