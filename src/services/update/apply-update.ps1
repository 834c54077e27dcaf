# Copies a downloaded version of the game over the installed one, once the game has ended.
# The game writes this file into its update folder, with the single-quoted Korean texts translated, and starts it
# just before it quits. Written for Windows PowerShell 5.1.
param(
    [int]$ProcessId,
    [string]$Zip,
    [string]$Target,
    [string]$Exe,
    [string]$Log,
    [switch]$Relaunch
)

$ErrorActionPreference = 'Stop'

$say = {
    param([string]$Text)
    $time = [DateTime]::Now.ToString('yyyy-MM-dd HH:mm:ss', [Globalization.CultureInfo]::InvariantCulture)
    [IO.File]::AppendAllText($Log, "$time $Text`r`n", [Text.Encoding]::UTF8)
}

& $say "apply $Zip -> $Target (pid $ProcessId, relaunch $Relaunch)"

# The work runs in a second runspace, so that the window stays alive. This table is all that the two share.
$shared = [hashtable]::Synchronized(@{ Step = ''; Percent = -1; CopyLog = ''; CopyTotal = 0; Error = '' })

$work = {
    param($Shared, [int]$ProcessId, [string]$Zip, [string]$Target, [string]$Exe, [string]$Log, [string]$SayBody)

    $ErrorActionPreference = 'Stop'
    $say = [scriptblock]::Create($SayBody)

    function Remove-IfPresent([string]$Path) {
        if (Test-Path -LiteralPath $Path) {
            Remove-Item -LiteralPath $Path -Recurse -Force
        }
    }

    function Expand-Update([string]$Stage) {
        Add-Type -AssemblyName System.IO.Compression
        Add-Type -AssemblyName System.IO.Compression.FileSystem
        $inside = [IO.Path]::GetFullPath($Stage) + [IO.Path]::DirectorySeparatorChar
        [void][IO.Directory]::CreateDirectory($inside)
        $archive = [IO.Compression.ZipFile]::OpenRead($Zip)
        try {
            $total = $archive.Entries.Count
            for ($i = 0; $i -lt $total; $i++) {
                $entry = $archive.Entries[$i]
                $destination = [IO.Path]::GetFullPath([IO.Path]::Combine($inside, $entry.FullName))
                if (-not $destination.StartsWith($inside, [StringComparison]::OrdinalIgnoreCase)) {
                    throw ('entry outside the extract folder: ' + $entry.FullName)
                }
                if ($entry.Name -eq '') {
                    [void][IO.Directory]::CreateDirectory($destination)
                } else {
                    [void][IO.Directory]::CreateDirectory([IO.Path]::GetDirectoryName($destination))
                    [IO.Compression.ZipFileExtensions]::ExtractToFile($entry, $destination, $true)
                }
                $done = $i + 1
                if ((($i % 20) -eq 0) -or ($done -eq $total)) {
                    $Shared.Step = '압축 푸는 중 ' + $done + ' / ' + $total
                    $Shared.Percent = 5 + [int](45 * $done / $total)
                }
            }
        } finally {
            $archive.Dispose()
        }
    }

    # The archive may hold the game in a subfolder: the game is wherever its program is.
    function Find-GameFolder([string]$Stage) {
        $exeName = [IO.Path]::GetFileName($Exe)
        foreach ($file in @(Get-ChildItem -LiteralPath $Stage -Recurse -File -Force)) {
            if ($file.Name -eq $exeName) {
                return $file.DirectoryName
            }
        }
        throw "no $exeName inside the zip"
    }

    try {
        $Shared.Step = '게임이 끝나기를 기다리는 중…'
        Wait-Process -Id $ProcessId -Timeout 180 -ErrorAction SilentlyContinue
        Start-Sleep -Seconds 1

        $folder = [IO.Path]::GetDirectoryName($Zip)
        $stage = [IO.Path]::Combine($folder, 'extract')
        Remove-IfPresent $stage
        Expand-Update $stage
        & $say 'extracted'

        $source = Find-GameFolder $stage
        $copyLog = [IO.Path]::Combine($folder, 'robocopy.log')
        Remove-IfPresent $copyLog
        $Shared.CopyTotal = @(Get-ChildItem -LiteralPath $source -Recurse -File -Force).Count
        $Shared.CopyLog = $copyLog
        $Shared.Step = '게임 폴더에 덮는 중…'
        $Shared.Percent = 50

        # PowerShell quotes an argument without escaping a last backslash, so the target must not end in one.
        $into = $Target
        if ($into.EndsWith('\')) {
            $into = $into + '.'
        }
        $options = @('/E', '/R:20', '/W:3', '/NDL', '/NJH', '/NJS', '/NP', "/LOG:$copyLog")
        & robocopy.exe $source $into $options | Out-Null
        if ($LASTEXITCODE -ge 8) {
            throw "robocopy failed with $LASTEXITCODE"
        }
        & $say 'copied'

        $Shared.CopyLog = ''
        $Shared.Step = '정리하는 중…'
        $Shared.Percent = 96
        Remove-IfPresent $stage
        Remove-IfPresent $Zip
        Remove-IfPresent $copyLog
        $Shared.Percent = 100
    } catch {
        $Shared.Error = $_.ToString()
    }
}

Add-Type -AssemblyName System.Windows.Forms
Add-Type -AssemblyName System.Drawing
try {
    Add-Type -TypeDefinition @'
using System.Runtime.InteropServices;
public static class NorukDpi {
    [DllImport("user32.dll")] public static extern bool SetProcessDPIAware();
}
'@
    [void][NorukDpi]::SetProcessDPIAware()
} catch {
    # The window is then blurred on a dense screen, which is no reason to stop.
    $null = $_
}
[Windows.Forms.Application]::EnableVisualStyles()

$screen = [Drawing.Graphics]::FromHwnd([IntPtr]::Zero)
$scale = $screen.DpiX / 96
$screen.Dispose()

function Get-Size([int]$Width, [int]$Height) {
    return [Drawing.Size]::new([int]($Width * $scale), [int]($Height * $scale))
}

$form = [Windows.Forms.Form]::new()
$form.AutoScaleMode = 'None'
$form.Text = 'Noruk'
$form.Font = [Drawing.Font]::new('Malgun Gothic', [single]9)
$form.FormBorderStyle = 'FixedDialog'
$form.StartPosition = 'CenterScreen'
$form.MaximizeBox = $false
$form.MinimizeBox = $false
$form.ControlBox = $false
$form.ShowInTaskbar = $true
$form.TopMost = $true
$form.ClientSize = Get-Size 380 118

function Add-Control($Control, [int]$X, [int]$Y) {
    $Control.Location = [Drawing.Point]::new([int]($X * $scale), [int]($Y * $scale))
    $form.Controls.Add($Control)
}

$title = [Windows.Forms.Label]::new()
$title.AutoSize = $true
$title.Font = [Drawing.Font]::new('Malgun Gothic', [single]11, [Drawing.FontStyle]::Bold)
$title.Text = '새 버전 적용 중'
Add-Control $title 16 14

$status = [Windows.Forms.Label]::new()
$status.Size = Get-Size 348 20
$status.Text = '게임이 끝나기를 기다리는 중…'
Add-Control $status 16 44

$bar = [Windows.Forms.ProgressBar]::new()
$bar.Size = Get-Size 348 18
$bar.Style = 'Marquee'
$bar.MarqueeAnimationSpeed = 30
Add-Control $bar 16 72

$close = [Windows.Forms.Button]::new()
$close.Size = Get-Size 80 26
$close.Text = '닫기'
$close.Visible = $false
$close.Add_Click({ $form.Close() })
Add-Control $close 284 96

function Wait-Responsive([int]$Milliseconds) {
    [Windows.Forms.Application]::DoEvents()
    Start-Sleep -Milliseconds $Milliseconds
}

function Set-Percent([int]$Percent) {
    if ($bar.Style -ne 'Continuous') {
        $bar.Style = 'Continuous'
    }
    $bar.Value = [Math]::Min(100, $Percent)
}

# Robocopy is still writing the file, so it has to be opened for sharing.
function Measure-Lines([string]$Path) {
    $count = 0
    try {
        $stream = [IO.File]::Open($Path, [IO.FileMode]::Open, [IO.FileAccess]::Read, [IO.FileShare]'ReadWrite, Delete')
        $reader = [IO.StreamReader]::new($stream)
        try {
            while ($null -ne $reader.ReadLine()) {
                $count++
            }
        } finally {
            $reader.Dispose()
        }
    } catch {
        return 0
    }
    return $count
}

function Show-Progress {
    $percent = $shared.Percent
    $copyLog = $shared.CopyLog
    $total = $shared.CopyTotal
    if ($copyLog -and ($total -gt 0) -and [IO.File]::Exists($copyLog)) {
        $lines = Measure-Lines $copyLog
        $done = [Math]::Min($lines, $total)
        $percent = 50 + [int](45 * $done / $total)
        $status.Text = '게임 폴더에 덮는 중 ' + $done + ' / ' + $total
    } elseif ($shared.Step) {
        $status.Text = $shared.Step
    }
    if ($percent -ge 0) {
        Set-Percent $percent
    }
}

function Start-Game {
    $start = [Diagnostics.ProcessStartInfo]::new($Exe)
    $start.WorkingDirectory = $Target
    [void][Diagnostics.Process]::Start($start)
}

function Show-Success {
    # A bar glides when it grows and jumps when it shrinks; the step back makes it look full at once.
    Set-Percent 100
    Set-Percent 99
    Set-Percent 100
    if ($Relaunch) {
        $status.Text = '다 됐어요 · 게임을 다시 켭니다'
        [Windows.Forms.Application]::DoEvents()
        Start-Game
        & $say 'relaunched'
    } else {
        $status.Text = '다 됐어요 · 다음에 켤 때 새 버전이에요'
    }
    & $say 'done'
    for ($waited = 0; $waited -lt 2000; $waited += 50) {
        Wait-Responsive 50
    }
    $form.Close()
}

function Show-Failure([string]$Reason) {
    & $say "failed: $Reason"
    $title.Text = '적용하지 못했어요'
    $status.Text = '게임은 그대로예요 · ' + $Reason
    $status.Size = Get-Size 348 40
    $bar.Visible = $false
    $close.Visible = $true
    $form.ClientSize = Get-Size 380 132
    if ($Relaunch -and [IO.File]::Exists($Exe)) {
        Start-Game
    }
    $form.ControlBox = $true
    while ($form.Visible) {
        Wait-Responsive 50
    }
}

$form.Show()
$form.Activate()
[Windows.Forms.Application]::DoEvents()

$worker = [powershell]::Create()
[void]$worker.AddScript($work.ToString())
foreach ($argument in @($shared, $ProcessId, $Zip, $Target, $Exe, $Log, $say.ToString())) {
    [void]$worker.AddArgument($argument)
}
$running = $worker.BeginInvoke()
while (-not $running.IsCompleted) {
    Show-Progress
    Wait-Responsive 100
}
try {
    [void]$worker.EndInvoke($running)
} catch {
    if (-not $shared.Error) {
        $shared.Error = $_.ToString()
    }
}
$worker.Dispose()

if ($shared.Error) {
    Show-Failure $shared.Error
} else {
    Show-Success
}
