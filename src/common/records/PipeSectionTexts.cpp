#include "records/PipeSectionTexts.h"

#include "records/PipelineParam.h"

#include <QCoreApplication>
#include <QObject>

QString PipeSectionTexts::DirectionText(int nTestDirction)
{
    return nTestDirction != 0 ? QObject::tr("逆流") : QObject::tr("顺流");
}

QString PipeSectionTexts::MaterialText(const PipelineParam& pipe)
{
    // A settings file edited by hand can hold an index the list does not
    // have: the typed material is the best the section has then.
    const int index = pipe.nPipeSectionMaterial;
    if (index < 0 || index >= pipe.m_listPipeMaterial.size())
        return pipe.strPipeSectionMaterial;
    // The list holds the names as written; they are translated when shown.
    return QCoreApplication::translate("QObject", pipe.m_listPipeMaterial.at(index).toUtf8().constData());
}
