<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CModelSheet</name>
    <message>
        <source>Starting inspection well</source>
        <translation>Starting inspection well</translation>
    </message>
    <message>
        <source>Ending inspection well</source>
        <translation>Ending inspection well</translation>
    </message>
    <message>
        <source>Buried depth</source>
        <translation>Buried depth</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Regional importance parameter(K)</source>
        <translation>Regional importance parameter(K)</translation>
    </message>
    <message>
        <source>Soil Influence Parameter(T)</source>
        <translation>Soil Influence Parameter(T)</translation>
    </message>
    <message>
        <source>Structural defects</source>
        <translation>Structural defects</translation>
    </message>
    <message>
        <source>Functional defects</source>
        <translation>Functional defects</translation>
    </message>
    <message>
        <source>Project No.</source>
        <translation>Project No.</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Project site</source>
        <translation>Project site</translation>
    </message>
    <message>
        <source>In charge</source>
        <translation>In charge</translation>
    </message>
    <message>
        <source>Date commenced</source>
        <translation>Date commenced</translation>
    </message>
    <message>
        <source>Report No.</source>
        <translation>Report No.</translation>
    </message>
    <message>
        <source>Client unit</source>
        <translation>Client unit</translation>
    </message>
    <message>
        <source>Development unit</source>
        <translation>Development unit</translation>
    </message>
    <message>
        <source>Design unit</source>
        <translation>Design unit</translation>
    </message>
    <message>
        <source>Construction unit</source>
        <translation>Construction unit</translation>
    </message>
    <message>
        <source>Supervision unit</source>
        <translation>Supervision unit</translation>
    </message>
    <message>
        <source>Inspection type</source>
        <translation>Inspection type</translation>
    </message>
    <message>
        <source>Movement method</source>
        <translation>Movement method</translation>
    </message>
    <message>
        <source>Plugging method</source>
        <translation>Plugging method</translation>
    </message>
    <message>
        <source>Drainage method</source>
        <translation>Drainage method</translation>
    </message>
    <message>
        <source>Cleaning method</source>
        <translation>Cleaning method</translation>
    </message>
    <message>
        <source>Road Name</source>
        <translation>Road Name</translation>
    </message>
    <message>
        <source>Pipeline No.</source>
        <translation>Pipeline No.</translation>
    </message>
    <message>
        <source>Pipeline type</source>
        <translation>Pipeline type</translation>
    </message>
    <message>
        <source>Pipeline material</source>
        <translation>Pipeline material</translation>
    </message>
    <message>
        <source>Video name</source>
        <translation>Video name</translation>
    </message>
    <message>
        <source>Inner name</source>
        <translation>Inner name</translation>
    </message>
    <message>
        <source>Record date</source>
        <translation>Record date</translation>
    </message>
    <message>
        <source>Export date</source>
        <translation>Export date</translation>
    </message>
    <message>
        <source>Interpretion count</source>
        <translation>Interpretion count</translation>
    </message>
    <message>
        <source>Pipeline diameter</source>
        <translation>Pipeline diameter</translation>
    </message>
    <message>
        <source>Defect name</source>
        <translation>Defect name</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Defect property</source>
        <translation>Defect property</translation>
    </message>
    <message>
        <source>Defect position</source>
        <translation>Defect position</translation>
    </message>
    <message>
        <source>Defect length</source>
        <translation>Defect length</translation>
    </message>
    <message>
        <source>Defect description</source>
        <translation>Defect description</translation>
    </message>
    <message>
        <source>Defect score</source>
        <translation>Defect score</translation>
    </message>
    <message>
        <source>Interpretion remark</source>
        <translation>Interpretion remark</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Image name</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Interpretation date</source>
        <translation>Interpretation date</translation>
    </message>
    <message>
        <source>Wellhead latitude</source>
        <translation>Wellhead latitude</translation>
    </message>
    <message>
        <source>Wellhead longitude</source>
        <translation>Wellhead longitude</translation>
    </message>
    <message>
        <source>Wellhead elevation</source>
        <translation>Wellhead elevation</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Well body material</source>
        <translation>Well body material</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Well lid material</source>
        <translation>Well lid material</translation>
    </message>
    <message>
        <source>Video No.</source>
        <translation>Video No.</translation>
    </message>
    <message>
        <source>Inspection direction</source>
        <translation>Inspection direction</translation>
    </message>
    <message>
        <source>Inspection remark</source>
        <translation>Inspection remark</translation>
    </message>
    <message>
        <source>Starting well</source>
        <translation>Starting well</translation>
    </message>
    <message>
        <source>Ending well</source>
        <translation>Ending well</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Starting point</translation>
    </message>
    <message>
        <source>Ending point</source>
        <translation>Ending point</translation>
    </message>
    <message>
        <source>Pipeline dia.
(mm)</source>
        <translation>Pipeline dia.
(mm)</translation>
    </message>
    <message>
        <source>Pipeline shape</source>
        <translation>Pipeline shape</translation>
    </message>
    <message>
        <source>Interface form</source>
        <translation>Interface form</translation>
    </message>
    <message>
        <source>Pipeline length
(m)</source>
        <translation>Pipeline length
(m)</translation>
    </message>
    <message>
        <source>Inspection len.
(m)</source>
        <translation>Inspection len.
(m)</translation>
    </message>
    <message>
        <source>Laying date</source>
        <translation>Laying date</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operator ID</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>Operator duties</source>
        <translation>Operator duties</translation>
    </message>
    <message>
        <source>Equipment No.</source>
        <translation>Equipment No.</translation>
    </message>
    <message>
        <source>Equipment ID</source>
        <translation>Equipment ID</translation>
    </message>
    <message>
        <source>Equipment type</source>
        <translation>Equipment type</translation>
    </message>
    <message>
        <source>Equipment name</source>
        <translation>Equipment name</translation>
    </message>
    <message>
        <source>Equipment vendor</source>
        <translation>Equipment vendor</translation>
    </message>
    <message>
        <source>Parameter name</source>
        <translation>Parameter name</translation>
    </message>
    <message>
        <source>Parameter value</source>
        <translation>Parameter value</translation>
    </message>
    <message>
        <source>Pipeline primary 
parameter
(E)</source>
        <translation>Pipeline primary 
parameter
(E)</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Avg S</source>
        <translation>Avg S</translation>
    </message>
    <message>
        <source>Maximum
Smax</source>
        <translation>Maximum
Smax</translation>
    </message>
    <message>
        <source>Defect grade</source>
        <translation>Defect grade</translation>
    </message>
    <message>
        <source>Defect density</source>
        <translation>Defect density</translation>
    </message>
    <message>
        <source>restoration
Index RI</source>
        <translation>restoration
Index RI</translation>
    </message>
    <message>
        <source>evaluation in 
colligation condition</source>
        <translation>evaluation in 
colligation condition</translation>
    </message>
    <message>
        <source>Avg Y</source>
        <translation>Avg Y</translation>
    </message>
    <message>
        <source>Maximum
Ymax</source>
        <translation>Maximum
Ymax</translation>
    </message>
    <message>
        <source>Maintenance
index MI</source>
        <translation>Maintenance
index MI</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>ProjectNum</source>
        <translation>Project No.</translation>
    </message>
    <message>
        <source>ProjectName</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>ProjectSite</source>
        <translation>Project site</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>CommencementDate</source>
        <translation>Date commenced</translation>
    </message>
    <message>
        <source>ReportnNumber</source>
        <translation>Report No.</translation>
    </message>
    <message>
        <source>ClientnUnits</source>
        <translation>Client unit</translation>
    </message>
    <message>
        <source>ConstructionUnits</source>
        <translation>Development unit</translation>
    </message>
    <message>
        <source>DesignnUnits</source>
        <translation>Design unit</translation>
    </message>
    <message>
        <source>BuildnUnits</source>
        <translation>Construction unit</translation>
    </message>
    <message>
        <source>SupervisenUnits</source>
        <translation>Supervision unit</translation>
    </message>
    <message>
        <source>MeasureType</source>
        <translation>Inspection type</translation>
    </message>
    <message>
        <source>MoveMethod</source>
        <translation>Movement method</translation>
    </message>
    <message>
        <source>SealMethod</source>
        <translation>Plugging method</translation>
    </message>
    <message>
        <source>DrainageMethod</source>
        <translation>Drainage method</translation>
    </message>
    <message>
        <source>DesiltMethod</source>
        <translation>Cleaning method</translation>
    </message>
    <message>
        <source>VedioNums</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>PipeNums</source>
        <translation>Pipe sections</translation>
    </message>
    <message>
        <source>Mileages</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>StandardInterpretationNums</source>
        <translation>Standard interpretations</translation>
    </message>
    <message>
        <source>InterpretationNums</source>
        <translation>Interpretations</translation>
    </message>
    <message>
        <source>HashCode</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>RoadName</source>
        <translation>Road name</translation>
    </message>
    <message>
        <source>PipeNum</source>
        <translation>Pipe No.</translation>
    </message>
    <message>
        <source>PipeType</source>
        <translation>Pipe type</translation>
    </message>
    <message>
        <source>PipeMeterial</source>
        <translation>Pipe material</translation>
    </message>
    <message>
        <source>VedioFileName</source>
        <translation>Video file</translation>
    </message>
    <message>
        <source>RecordDate</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>ImportDate</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>DefectNums</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>ProHashCode</source>
        <translation>Project key</translation>
    </message>
    <message>
        <source>PipeSectionLen</source>
        <translation>Section length</translation>
    </message>
    <message>
        <source>PipeBranchDepth</source>
        <translation>Branch depth</translation>
    </message>
    <message>
        <source>PipeSectionDiameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>PipeDiameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>DefectName</source>
        <translation>Defect name</translation>
    </message>
    <message>
        <source>DefectLevel</source>
        <translation>Defect grade</translation>
    </message>
    <message>
        <source>DefectType</source>
        <translation>Defect type</translation>
    </message>
    <message>
        <source>DefectPosion</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>TestDate</source>
        <translation>Inspected</translation>
    </message>
    <message>
        <source>InterpretaionDate</source>
        <translation>Interpreted</translation>
    </message>
    <message>
        <source>VedioHashCode</source>
        <translation>Video key</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>ImagePath</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>TimeIndex</source>
        <translation>Time index</translation>
    </message>
    <message>
        <source>DefectLength</source>
        <translation>Defect length</translation>
    </message>
</context>
</TS>
