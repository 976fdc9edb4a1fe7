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
   Begin VB.CommandButton cmdAction
      Caption         =   "OK"
      Height          =   375
      Index           =   0
      Left            =   1530
      ToolTipText     =   "Return to the Program"
      Top             =   2970
      Width           =   1500
   End
   Begin VB.CommandButton cmdAction
      Caption         =   "System Info"
      Height          =   375
      Index           =   1
      Left            =   3870
      ToolTipText     =   "Show SysInfo"
      Top             =   2970
      Width           =   1500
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
