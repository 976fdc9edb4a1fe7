VERSION 5.00
Begin VB.Form frmAbout
   BorderStyle     =   1  'Fixed Single
   Caption         =   "About"
   ClientHeight    =   3390
   ClientLeft      =   45
   ClientTop       =   330
   ClientWidth     =   6915
   ControlBox      =   0   'False
   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
      Name            =   "Arial"
      Size            =   9.75
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   Icon            =   "frmAbout.frx":0000
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   3390
   ScaleWidth      =   6915
   StartUpPosition =   3  'Windows Default
   Begin VB.Image Image1
      Height          =   2400
      Left            =   0
      Picture         =   "frmAbout.frx":0010
      Top             =   0
      Width           =   3540
   End
   Begin VB.Label lblProgramName
      Alignment       =   1  'Right Justify
      BackStyle       =   0  'Transparent
      ForeColor       =   &H80000002&
      Height          =   285
      Left            =   2880
      Top             =   0
      Width           =   3990
   End
   Begin VB.Label lblVersion
      Alignment       =   1  'Right Justify
      BackStyle       =   0  'Transparent
      ForeColor       =   &H80000002&
      Height          =   240
      Left            =   3555
      Top             =   765
      Width           =   3360
   End
   Begin VB.Label lblDescriotion
      Alignment       =   1  'Right Justify
      BackStyle       =   0  'Transparent
      ForeColor       =   &H80000002&
      Height          =   870
      Left            =   2925
      Top             =   1485
      Width           =   3990
      WordWrap        =   -1  'True
   End
   Begin Quorvel.LumBorder LumBorder1
      Height          =   60
      Left            =   -45
      Top             =   2385
      Width           =   6945
   End
   Begin VB.Label lblCopyRight
      Alignment       =   2  'Center
      Height          =   375
      Left            =   0
      Top             =   2475
      Width           =   6900
   End
   Begin Quorvel.LumButton cmdAction
      Height          =   375
      Index           =   0
      Left            =   1530
      TabIndex        =   0
      ToolTipText     =   "Return to the Program"
      Top             =   2970
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      ForeColor       =   -2147483640
      MouseIcon       =   "frmAbout.frx":0020
      MousePointer    =   99
      Picture         =   "frmAbout.frx":0030
      Caption         =   "OK"
      SelectedPicture =   "frmAbout.frx":0040
      PressedPicture  =   "frmAbout.frx":0040
      BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      AutoRedraw      =   -1  'True
   End
   Begin Quorvel.LumButton cmdAction
      Height          =   375
      Index           =   1
      Left            =   3870
      TabIndex        =   1
      ToolTipText     =   "Show SysInfo"
      Top             =   2970
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      ForeColor       =   -2147483640
      MouseIcon       =   "frmAbout.frx":0020
      MousePointer    =   99
      Picture         =   "frmAbout.frx":0050
      Caption         =   "System Info"
      SelectedPicture =   "frmAbout.frx":0060
      PressedPicture  =   "frmAbout.frx":0060
      BeginProperty FontSelected {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      BeginProperty FontPressed {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "MS Sans Serif"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      AutoRedraw      =   -1  'True
   End
   Begin Quorvel.LumFormPos LumFormPos1
      Height          =   230
      Left            =   6600
      Top             =   3060
      Width           =   240
      MinHeight       =   0
      MinWidth        =   0
      RememberFormPosition=   0   'False
   End
End
Attribute VB_Name = "frmAbout"
