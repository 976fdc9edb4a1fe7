// Any form rendered as `quorvel render` renders it: every control created
// and placed, the window drawn around it and the picture written, or a
// refusal that writes nothing. libFuzzer's -timeout and -rss_limit_mb bound
// the time and memory of each form.
#include "WidgetApp.h"
#include "cli/CommandOptions.h"
#include "cli/RenderCommand.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startWidgets(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QDir dir(fuzzing::scratchFolder());
    const QString form = dir.filePath(QStringLiteral("form.frm"));
    const QString picture = dir.filePath(QStringLiteral("form.png"));
    QFile::remove(picture);
    QFile file(form);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    QString messages;
    QTextStream stream(&messages);
    const int status
        = cli::RenderCommand(stream, stream)
              .run(cli::CommandOptions::parse({QStringLiteral("render"), form, QStringLiteral("-o"), picture}));
    stream.flush();
    if (status == cli::RenderCommand::Ok) {
        const QImage image(picture);
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            std::abort();
    } else if (QFile::exists(picture) || messages.isEmpty()) {
        std::abort(); // a refusal says why and writes nothing
    }
    return 0;
}
