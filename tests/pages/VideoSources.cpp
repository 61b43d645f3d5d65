/*
 * Makes the files of one test's video folder and runs the import worker over them. Every file
 * lands in the temporary folder through Path. InspectedVideos pairs each video with an inspection
 * side-car copied from the fixtures. Import connects to the worker before starting it, so no row
 * and no finish can come before the lambdas are in place.
 */
#include "VideoSources.h"
#include "TestTime.h"

#include "database/QAddVedioThread.h"

#include <QFile>
#include <QTest>
#include <QTextStream>

QString VideoSources::Video(const QString& name, int nBytes) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The file is closed, and its bytes written out, when it goes out of scope after the path is
    // taken; an empty path means it could not be opened.
    file.write(QByteArray(nBytes, '\x47'));
    return file.fileName();
}

bool VideoSources::InspectionSideCar(const QString& name, const QString& fixture) const
{
    return m_inspection.IsReady() && QFile::copy(m_inspection.Path(fixture), Path(name));
}

QStringList VideoSources::InspectedVideos(const QString& prefix, int nCount, int nBytes) const
{
    QStringList videos;
    for (int i = 0; i < nCount; ++i) {
        const QString name = prefix + QString::number(i);
        // One side-car that cannot be made empties the whole answer, though the files made before
        // it stay in the folder.
        if (!InspectionSideCar(name + ".hqv"))
            return {};
        videos << Video(name + ".mp4", nBytes);
    }
    return videos;
}

bool VideoSources::InfoSideCar(const QString& name, const Elements& elements, const QString& root, bool bHeadline) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" << root << ">\n";
    out << (bHeadline ? " <Headline>\n" : " <Body>\n");
    // Names and values go in as given, unescaped: elements {(Title, A)} give the line "
    // <Title>A</Title>" inside Headline.
    for (const auto& element : elements)
        out << "  <" << element.first << ">" << element.second << "</" << element.first << ">\n";
    out << (bHeadline ? " </Headline>\n" : " </Body>\n") << "</" << root << ">\n";
    return true;
}

QList<QVedioInfo> VideoSources::Import(QAddVedioThread& thread, CFileHQV* file, const QStringList& files,
                                       const QString& proHash)
{
    QList<QVedioInfo> rows;
    bool bDone = false;
    // Owns both connections; it is destroyed on return, so nothing the worker sends afterwards
    // reaches rows or bDone.
    QObject receiver;
    QObject::connect(&thread, &QAddVedioThread::signal_addOneVideo, &receiver,
                     [&rows](const QVedioInfo& info) { rows << info; });
    QObject::connect(&thread, &QThread::finished, &receiver, [&bDone] { bDone = true; });
    thread.StartAddVedio(file, files, proHash);
    // Waits at most 60000 ms; on timeout the failure is recorded and the rows gathered so far are
    // still returned.
    EXPECT_TRUE(TestTime::waitFor([&bDone] { return bDone; }, 60000));
    return rows;
}
