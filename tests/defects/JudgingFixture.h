#pragma once

#include "MarkingFixture.h"
#include "QuietDocument.h"

#include "defects/DefectsFoundDlg.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>

// The judging dialog over a quiet document, with pictures written into a
// temporary folder.
class JudgingTest : public MarkingTest
{
protected:
    // A picture file of `size` in `format`, a blue-grey gradient so that a
    // stretched copy differs from the white scene.
    QString WritePicture(const QString& name, const char* format = "PNG", const QSize& size = QSize(640, 400)) const
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(40 + x % 120, 60, 90 + y % 120));
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(image.save(path, format)) << path.toStdString();
        return path;
    }

    // A kept defect of `kind` and `level` on a picture of its own, with
    // `remark` to tell it apart.
    CDefectItem KeptDefect(int kind, int level, const QString& remark) const
    {
        CDefectItem defect;
        defect.m_DefectParam.DefectName = kind;
        defect.m_DefectParam.DefectProperty = kind > 9 ? 1 : 0;
        defect.m_DefectParam.DefectLevel = level;
        defect.m_DefectParam.strRemark = remark;
        defect.SetOrgImgPath(WritePicture(remark + QStringLiteral(".png")));
        return defect;
    }

    QVector<CDefectItem>& Kept() const { return doc->m_ModelData.m_vecDefectItem; }

    template <class T> static T* Child(const DefectsFoundDlg& dialog, const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }
    static QGraphicsScene* SceneOf(const DefectsFoundDlg& dialog)
    {
        return Child<QGraphicsView>(dialog, "graphicsView")->scene();
    }

    QuietDocument doc;
    QTemporaryDir pictures;
};
