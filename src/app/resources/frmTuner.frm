VERSION 5.00
Begin VB.Form frmTuner
   Caption         =   "Quorvel"
   ClientHeight    =   3975
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6105
   Icon            =   "frmTuner.frx":0000
   StartUpPosition =   3  'Windows Default
   Begin VB.PictureBox panMenu
      Align           =   1  'Align Top
      BorderStyle     =   0  'None
      Height          =   420
      Left            =   0
      Top             =   0
      Width           =   6105
      Begin VB.CommandButton cmdAction
         Caption         =   "Tune"
         Height          =   330
         Index           =   4
         Left            =   45
         ToolTipText     =   "Tune User Controls"
         Top             =   45
         Width           =   1005
      End
      Begin VB.CommandButton cmdAction
         Caption         =   "Save"
         Height          =   330
         Index           =   1
         Left            =   1293
         ToolTipText     =   "Save VB Project"
         Top             =   45
         Width           =   1005
      End
      Begin VB.CommandButton cmdAction
         Caption         =   "Help"
         Height          =   330
         Index           =   5
         Left            =   2541
         ToolTipText     =   "Display Instructions"
         Top             =   45
         Width           =   1005
      End
      Begin VB.CommandButton cmdAction
         Caption         =   "About"
         Height          =   330
         Index           =   6
         Left            =   3789
         ToolTipText     =   "Program Info"
         Top             =   45
         Width           =   1005
      End
      Begin VB.CommandButton cmdAction
         Caption         =   "Exit"
         Height          =   330
         Index           =   2
         Left            =   5040
         ToolTipText     =   "Exit program"
         Top             =   45
         Width           =   1005
      End
   End
   Begin VB.Label lblForm
      Caption         =   "Form:"
      Height          =   240
      Left            =   45
      Top             =   450
      Width           =   645
   End
   Begin VB.TextBox txtForm
      Height          =   285
      Left            =   675
      Top             =   450
      Width           =   4695
   End
   Begin VB.CommandButton cmdAction
      Caption         =   ""
      Height          =   330
      Index           =   0
      Left            =   5580
      Picture         =   "frmTuner.frx":0010
      ToolTipText     =   "Load VB Form"
      Top             =   450
      Width           =   330
   End
   Begin VB.Label lblProject
      Caption         =   "Project:"
      Height          =   240
      Left            =   45
      Top             =   810
      Width           =   600
   End
   Begin VB.TextBox txtProject
      Height          =   285
      Left            =   675
      Top             =   810
      Width           =   4695
   End
   Begin VB.CommandButton cmdAction
      Caption         =   ""
      Height          =   330
      Index           =   3
      Left            =   5580
      Picture         =   "frmTuner.frx":0020
      ToolTipText     =   "Select VB Project"
      Top             =   810
      Width           =   330
   End
   Begin VB.ListBox lstControls
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "Courier New"
         Size            =   9
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   2490
      IntegralHeight  =   0   'False
      Left            =   45
      Style           =   1  'Checkbox
      Top             =   1170
      Width           =   1725
   End
   Begin VB.TextBox txtMsg
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "Courier New"
         Size            =   9
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   2760
      Left            =   1800
      Locked          =   -1  'True
      MultiLine       =   -1  'True
      ScrollBars      =   3  'Both
      Top             =   1170
      Width           =   4200
   End
End
Attribute VB_Name = "frmTuner"
