# Completes LINE in an interactive zsh on a pseudo-terminal, with compadd
# wrapped to write every match to MATCHES, one a line.
#   zsh -f complete-in-zsh.zsh FUNCTION_FOLDER MATCHES LINE
zmodload zsh/zpty
zpty completing zsh -f -i
zpty -w completing "fpath=(${(q)1} \$fpath); autoload -U compinit; compinit -u -D"
zpty -w completing "compadd() { local -a found; builtin compadd -O found \"\$@\"; print -rl -- \$found >>${(q)2}; builtin compadd \"\$@\"; }"
# Ctrl+T completes, then shows a sum whose answer is in no echo of the input.
zpty -w completing 'complete-then-tell() { zle complete-word; zle -M "completed-$((6 * 7))"; }'
zpty -w completing 'zle -N complete-then-tell; bindkey "^T" complete-then-tell'
zpty -n -w completing "$3"$'\C-t'
zpty -r completing output '*completed-42*'
zpty -d completing
