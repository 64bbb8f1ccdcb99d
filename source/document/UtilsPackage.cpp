/*
 * Opens the package and the destination folder, then has ReadPackage feed the writer and turns its
 * result into 1 or 0.
 */
#include "UtilsPackage.h"

#include "UtilsByteSource.h"
#include "UtilsPackageFolder.h"
#include "UtilsPackageReader.h"

int qbUnpack(const wxString& packagePath, const wxString& destinationFolder)
{
    FileByteSource source;
    PackageFolderWriter writer;
    if (!source.open(packagePath) || !writer.open(destinationFolder))
        return 0;
    return ReadPackage(source, writer) ? 1 : 0;
}
