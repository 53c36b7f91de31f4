# Draws the wall-time ratios that bench/startup measured (data columns:
# program, median in ms, ratio to /bin/true, ratio to the floor) as an SVG bar
# chart, two bars a program. bench/startup --svg FILE runs it:
#
#   gnuplot -e "data='ratios.dat'; out='startup.svg'" bench/startup.gp
#
# The SVG holds no date or host name, so the same data gives the same file.

if (!exists("data")) data = 'ratios.dat'
if (!exists("out")) out = 'startup.svg'

set terminal svg size 720,420 font "sans,12" noenhanced
set output out
set title "Wall time (hyperfine median), relative to /bin/true and to the floor"
set ylabel "ratio"
set yrange [0:*]
set grid ytics
set key below
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set boxwidth 0.9
set xtics nomirror
plot data using 3:xticlabels(1) title "vs /bin/true", \
     ''   using 4 title "vs floor", \
     ''   using 0:3:(sprintf("%.2f", $3)) with labels offset -1.5,0.6 notitle, \
     ''   using 0:4:(sprintf("%.2f", $4)) with labels offset 1.5,0.6 notitle
