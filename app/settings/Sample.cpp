/*
 * Unpacks the sample data bundled as a Qt resource and decodes it before writing it out.
 */
#include "app/settings/Sample.h"

#include <QResource>

#include "platform/files/CodePage.h"
#include "platform/files/TextFile.h"

namespace pelmik {

void WriteSample(const std::string& path) {
    writeTextFile(path, decodeText(QResource(":/sample.dat").uncompressedData().toStdString()));
}

} // namespace pelmik
